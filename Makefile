# The project's entry points. The README names them.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
WERROR     ?= $(if $(CI),ON,OFF)

CONFIGURE = cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNILO_WERROR=$(WERROR)

.PHONY: build test asan bench run material fuzz-smoke soak package faults clean

build:
	@[ -f $(BUILD)/build.ninja ] || $(CONFIGURE) -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan:
	@[ -f $(ASAN_BUILD)/build.ninja ] || $(CONFIGURE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARNILO_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: build
	BENCH_BEFORE=$(BENCH_BEFORE) bash bench/run_benchmarks.sh $(BUILD)

# The host program in its window, with the sample material beside it (made or
# brought up to date first). RUN_ARGS passes options, e.g. RUN_ARGS="--windowed 1280x800".
RUN_ARGS ?=
run: build
	@$(MAKE) --no-print-directory material || { \
		if [ -f $(BUILD)/bin/kel_Brevanto.dat ]; then \
			echo "make run: the sample material could not be brought up to date (see above); using the archive there is"; \
		else \
			echo "make run: $(BUILD)/bin/kel_Brevanto.dat is missing and 'make material' could not make it (see above)"; \
			exit 1; \
		fi; }
	@echo "$(BUILD)/bin/tarnilo-host $(RUN_ARGS)"
	@$(BUILD)/bin/tarnilo-host $(RUN_ARGS) 2> >(tee $(BUILD)/run-stderr.log >&2) || { status=$$?; wait $$!; \
		if grep -q '^tarnilo-host: no display found' $(BUILD)/run-stderr.log; then \
			echo "make run: without a display, run a training from a script instead:"; \
			echo "  $(BUILD)/bin/tarnilo-host --headless --script FILE   (README: \"The scripted mode\")"; \
		fi; exit $$status; }
# The check above needs bash (its process substitution).
run: SHELL := /bin/bash

# The sample archive kel_Brevanto.dat next to the program, from data/material/
# (data/material/Material.mk redoes only what changed).
material:
	@[ -f $(BUILD)/build.ninja ] || $(CONFIGURE) -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target brevanto brevanto-bitmaps brevanto-formats
	$(MAKE) --no-print-directory -f data/material/Material.mk -j $(JOBS) OUT=$(BUILD)/material BIN=$(BUILD)/bin \
		BREVANTO=$(BUILD)/bin/brevanto BITMAPS=$(BUILD)/bin/brevanto-bitmaps FORMATS=$(BUILD)/bin/brevanto-formats

# Every fuzz/<name>_fuzz.cpp is a libFuzzer target, built with clang and the
# sanitizers, and run for FUZZ_TIME seconds from the seeds in
# fuzz/corpus/<name>/ (new inputs go to the build folder, not the seeds).
# The memory limits are the bounds the decoders keep (PictureLimits.h,
# SoundLimits.h): an input that needs more is a finding. Inputs that once
# crashed or ran out of memory stay among the seeds.
FUZZ_TIME    ?= 60
FUZZ_LIMITS  ?= -rss_limit_mb=1024 -malloc_limit_mb=512
FUZZ_TARGETS  = $(patsubst fuzz/%.cpp,%,$(wildcard fuzz/*_fuzz.cpp))
FUZZ_FLAGS    = -fsanitize=fuzzer-no-link

fuzz-smoke:
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CC=clang CXX=clang++ $(CONFIGURE) -B $(FUZZ_BUILD) \
		-DTARNILO_FUZZ=ON -DTARNILO_SANITIZE=ON -DCMAKE_C_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@set -e; for t in $(FUZZ_TARGETS); do \
		seeds=fuzz/corpus/$${t%_fuzz}; [ -d $$seeds ] || seeds=; \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/artifacts/$$t; \
		echo "fuzz-smoke: $$t for $(FUZZ_TIME) s"; \
		ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
			$(FUZZ_BUILD)/bin/$$t -max_total_time=$(FUZZ_TIME) $(FUZZ_LIMITS) -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t/ $(FUZZ_BUILD)/corpus/$$t $$seeds; \
	done

# The soak: many trainings in one run of the scripted host on the sample
# material, from a script drawn with SOAK_SEED; on the release build with the
# check that memory stays level, and on the sanitizer build (no report, no
# leak). Each run checks every results record and the store.
SOAK_TRAININGS      ?= 1000
SOAK_ASAN_TRAININGS ?= 300
SOAK_SEED           ?= 20260302
SOAK_TARGETS         = tarnilo-soak tarnilo-host kel_Brevanto

soak: material
	cmake --build $(BUILD) -j $(JOBS) --target $(SOAK_TARGETS)
	@[ -f $(ASAN_BUILD)/build.ninja ] || $(CONFIGURE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARNILO_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target $(SOAK_TARGETS)
	$(BUILD)/bin/tarnilo-soak --host $(BUILD)/bin/tarnilo-host --program-dir $(BUILD)/bin \
		--trainings $(SOAK_TRAININGS) --seed $(SOAK_SEED) --check-memory
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		$(ASAN_BUILD)/bin/tarnilo-soak --host $(ASAN_BUILD)/bin/tarnilo-host --program-dir $(BUILD)/bin \
		--trainings $(SOAK_ASAN_TRAININGS) --seed $(SOAK_SEED)

# The Debian package $(PACKAGE_BUILD)/tarnilo_<version>_<arch>.deb (CPack, see
# cmake/TarniloPackage.cmake): the programs with the sample archive, the
# desktop entry and its icons, manual pages, AppStream metadata. Its programs
# are built in a folder of their own with Debian's build flags
# (TARNILO_PACKAGE_FLAGS, cmake/TarniloPackageFlags.cmake); the sample archive
# is the one `make material` made in $(BUILD). MAINTAINER="Name <address>"
# replaces the project's address in the package (and stays in that folder).
PACKAGE_BUILD ?= build-package
PACKAGE_TARGETS = tarnilo-host kel_Brevanto brevanto tarnilo-package-files
MAINTAINER ?=

package: material
	cmake -S . -G Ninja -B $(PACKAGE_BUILD) --log-level=WARNING -DCMAKE_BUILD_TYPE=None \
		-DTARNILO_WERROR=$(WERROR) -DTARNILO_PACKAGE_FLAGS=ON -DTARNILO_SAMPLE_ARCHIVE=$(abspath $(BUILD))/bin/kel_Brevanto.dat \
		$(if $(MAINTAINER),"-DTARNILO_MAINTAINER=$(MAINTAINER)")
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target $(PACKAGE_TARGETS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

# The results store under faults: kills, a full disk (a small tmpfs, in a
# mount namespace of its own where this machine allows one), a damaged,
# replaced or locked store, six hosts at once, a PostgreSQL server of its own
# that hangs during scripted runs and during a training in the window (under
# Xvfb); prints the table of figures.
# FAULTS_ARGS=--quick is the short form that CI runs.
FAULTS_ARGS ?=
faults: build
	@ns=; for u in "unshare -m --propagation private" "unshare -rm --propagation private"; do 		if $$u true 2>/dev/null; then ns="$$u"; break; fi; done; 	$$ns $(BUILD)/bin/tarnilo-faults --host $(BUILD)/bin/tarnilo-host $(FAULTS_ARGS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)

# The project's entry points. The README names them.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
WERROR     ?= $(if $(CI),ON,OFF)

CONFIGURE = cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNILO_WERROR=$(WERROR)

.PHONY: build test asan bench run material fuzz-smoke clean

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
	@echo "make bench: no benchmarks yet (they come with the reliability work)"; exit 1

run: build
	@echo "make run: the host program and the sample material are not built yet"; exit 1

material: build
	@echo "make material: the sample material is not built yet"; exit 1

fuzz-smoke:
	@echo "make fuzz-smoke: no fuzz targets yet"; exit 1

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# Builds the sample archive kel_Brevanto.dat from the sources in this folder.
#   make -f data/material/Material.mk OUT=<work folder> BIN=<program folder> \
#        BREVANTO=<brevanto> BITMAPS=<brevanto-bitmaps> FORMATS=<brevanto-formats> [-j N]
# The top-level `make material` calls it. Every part is made once into a
# cache under OUT, named by a hash of what it is made from, so only what
# changed is made again; the archive is packed again when any part changed,
# and every entry of it is then decoded as the module would (an archive that
# holds an unusable file is not left behind).
SRC      := $(patsubst %/,%,$(dir $(lastword $(MAKEFILE_LIST))))
OUT      ?= build/material
BIN      ?= build/bin
BREVANTO ?= build/bin/brevanto
BITMAPS  ?= build/bin/brevanto-bitmaps
FORMATS  ?= build/bin/brevanto-formats
OWN      ?= $(SRC)/own
ARCHIVE  := $(BIN)/kel_Brevanto.dat

# espeak-ng's Polish voice, a little slower than its default for patients;
# sox makes the plain PCM WAVE that the module plays (mono, 16 bit, 22050 Hz),
# without dither so that a build gives the same bytes every time.
VOICE    := -v pl -s 135 -g 4
TWEMOJI  := $(SRC)/node_modules/@twemoji/svg
NPM_DONE := $(SRC)/node_modules/.package-lock.json
SOX      := sox -D -R
SOX_WAVE := -r 22050 -c 1 -b 16 -e signed-integer

.DELETE_ON_ERROR:
.PHONY: all contact-sheet FORCE
all: $(ARCHIVE)

# Every picture with its name under it, to see that each fits its word.
contact-sheet: $(OUT)/contact-sheet.png
$(OUT)/contact-sheet.png: $(ARCHIVE)
	montage -font DejaVu-Sans -pointsize 22 -label '%t' $(OUT)/stage/fot/*.jpg \
		-tile 10x -geometry 150x150+6+4 $@

# The pictures' graphics, as the lock file pins them.
$(NPM_DONE): $(SRC)/package-lock.json
	cd $(SRC) && npm ci --no-audit --no-fund

# The definition file: notes dropped, UTF-8 to code page 1250 (iconv fails on
# a character that code page 1250 lacks).
$(OUT)/def/kel_Brevanto.txt: $(SRC)/kel_Brevanto.txt
	@mkdir -p $(@D)
	grep -v '^#' $< | iconv -f UTF-8 -t CP1250 > $@.tmp
	mv $@.tmp $@

# The material as the module loads it, read back by the planner.
$(OUT)/def.dat: $(OUT)/def/kel_Brevanto.txt $(BREVANTO)
	$(BREVANTO) pack $@ $(OUT)/def > /dev/null
$(OUT)/material.json: $(OUT)/def.dat
	$(BREVANTO) material $< > $@.tmp
	mv $@.tmp $@

$(OUT)/plan.mk: $(OUT)/material.json $(SRC)/pictures.txt $(SRC)/prompts.txt $(SRC)/tools/plan.js $(NPM_DONE)
	node $(SRC)/tools/plan.js $(OUT)/material.json $(SRC)/pictures.txt $(SRC)/prompts.txt \
		$(TWEMOJI) $(OUT) "espeak-ng $(VOICE) | sox $(SOX_WAVE)"
	touch $@
include $(OUT)/plan.mk

$(OUT)/cache/wav/%.wav: $(OUT)/texts/%.txt
	@mkdir -p $(@D)
	espeak-ng $(VOICE) -f $< -w $@.raw.wav
	$(SOX) $@.raw.wav $(SOX_WAVE) $@ pad 0.05 0.15
	rm -f $@.raw.wav

$(OUT)/cache/fot/%.jpg: $(OUT)/recipes/%.txt $(SRC)/tools/draw-picture.sh | $(NPM_DONE)
	@mkdir -p $(@D)
	sh $(SRC)/tools/draw-picture.sh $< $(TWEMOJI) $@

# Feedback tones and the pause before the word's recording.
TONES := $(addprefix $(OUT)/tones/,_ping_dobrze.wav _ping_zle.wav _silence_1_0.wav)
$(TONES): $(SRC)/Material.mk
# Two notes, each faded in and out, joined: rising for a correct answer, a
# soft falling pair for a wrong one. The notes are made outside tones/, which
# is packed as it is.
note = $(OUT)/notes/$(@F).$1.wav
tone = mkdir -p $(OUT)/notes && $(SOX) -n $(SOX_WAVE) $(call note,$1) synth $2 $3 $4 fade h 0.01 $2 $5 vol $6
$(OUT)/tones/_ping_dobrze.wav:
	@mkdir -p $(@D)
	$(call tone,1,0.14,sine,784,0.06,0.5)
	$(call tone,2,0.30,sine,1175,0.22,0.5)
	$(SOX) $(call note,1) $(call note,2) $@
	rm -f $(call note,1) $(call note,2)
$(OUT)/tones/_ping_zle.wav:
	@mkdir -p $(@D)
	$(call tone,1,0.18,triangle,392,0.08,0.45)
	$(call tone,2,0.32,triangle,311,0.24,0.45)
	$(SOX) $(call note,1) $(call note,2) $@
	rm -f $(call note,1) $(call note,2)
$(OUT)/tones/_silence_1_0.wav:
	@mkdir -p $(@D)
	$(SOX) -n $(SOX_WAVE) $@ trim 0 1.0

$(OUT)/bitmaps.stamp: $(BITMAPS)
	rm -rf $(OUT)/bitmaps
	$(BITMAPS) $(OUT)/bitmaps
	touch $@

# A listing of the author's own files: rewritten only when it changes, so an
# added or edited file packs the archive again.
$(OUT)/own.list: FORCE
	@mkdir -p $(@D)
	@if [ -d $(OWN) ]; then find $(OWN) -type f -printf '%P %s %T@\n' | sort; fi > $@.tmp
	@cmp -s $@.tmp $@ && rm $@.tmp || mv $@.tmp $@

$(ARCHIVE): $(OUT)/def/kel_Brevanto.txt $(OUT)/manifest.txt $(CACHE_FILES) $(TONES) \
            $(OUT)/bitmaps.stamp $(OUT)/own.list $(SRC)/tools/assemble.sh $(BREVANTO) $(FORMATS)
	sh $(SRC)/tools/assemble.sh $(OUT) $(OWN) $@ $(BREVANTO)
	$(FORMATS) $@

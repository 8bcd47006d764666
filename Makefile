# The front door. Each target installs the packages it needs and hands over to a CMake preset.

INSTALL := scripts/install-packages
BIN := build/release/bin
JOBS := $(shell nproc)
FUZZ_SECONDS := 600
PORT := 8000

.PHONY: all run test test-web lint fuzz bench art puzzles release release-with-tests web serve
# The targets share build directories, and each keeps all cores busy by itself.
.NOTPARALLEL:

all: release
	cmake --build --preset release --target zuvelo zuvelo-drive zuvelo-puzzles

run: release
	cmake --build --preset release --target zuvelo
	$(BIN)/zuvelo

test: release-with-tests lint
	cmake --build --preset release
	ctest --preset release --parallel $(JOBS)
	$(MAKE) test-web
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $(JOBS)

lint: release-with-tests
	$(INSTALL) lint
	scripts/lint build/release

# New inputs gather in the first folder. An input that breaks the app is saved as build/fuzz/crash-*.
fuzz:
	$(INSTALL) app test fuzz
	cmake --preset fuzz
	cmake --build build/fuzz --target zuvelo-fuzz
	mkdir -p build/fuzz/corpus
	build/fuzz/bin/zuvelo-fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ \
		build/fuzz/corpus tests/proof/damaged_files

bench: release-with-tests
	cmake --build --preset release --target zuvelo-bench zuvelo-bench-window
	$(BIN)/zuvelo-bench
	$(BIN)/zuvelo-bench-window

art:
	$(INSTALL) art
	python3 art/render.py

puzzles: release
	cmake --build --preset release --target zuvelo-puzzles
	$(BIN)/zuvelo-puzzles generate resources/data

# The static site of the browser build, in build/web/site.
web:
	$(INSTALL) web
	emcmake cmake --preset web
	nice cmake --build --preset web

# Plays the site in Chromium as a phone, beside zuvelo-drive, which tells where things are and how they look.
test-web: web release
	cmake --build --preset release --target zuvelo-drive
	command -v npm >/dev/null || $(INSTALL) npm
	cd tests/browser && npm ci --no-audit --no-fund
	cd tests/browser && node --test play.test.mjs

serve: web
	node tests/browser/serve.mjs build/web/site $(PORT)

# Both configure build/release. The tests only add targets to it, so nothing is compiled twice.
release:
	$(INSTALL) app
	cmake --preset release

release-with-tests:
	$(INSTALL) app test
	cmake --preset release -DZUVELO_TESTS=ON

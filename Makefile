# The whole set-up: `make run` and `make test` install what packages.txt lists, build and go.
JOBS ?= $(shell nproc)
ARGS ?=
# Tests that open a window get a virtual display when there is no real one.
XVFB := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x720x24")

.PHONY: run build test test-kills test-sanitizers soak bench packages format check clean

run: build
	build/bin/kordo $(ARGS)

build: packages
	@cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

test: build check
	$(XVFB) ctest --preset dev
	$(MAKE) --no-print-directory test-kills
	$(MAKE) --no-print-directory test-sanitizers

# The game killed two hundred times, in the middle of its saves too: long, so apart from the dev
# suite, but part of every test run.
test-kills: build
	$(XVFB) ctest --preset soak -R '^KillProgramSoak\.'

# The sanitizer builds play the journeys with the content the dev build made.
test-sanitizers: build
	@cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	$(XVFB) ctest --preset asan
	@cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	$(XVFB) ctest --preset tsan

soak: build
	$(XVFB) ctest --preset soak

bench: build
	build/bin/kordo-bench
	tools/bench/drive_bench.sh build/bin
	tools/bench/window_bench.sh build/bin

check:
	tools/check-floors.sh
	tools/check-format.sh

format:
	git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | xargs clang-format-19 -i

packages:
	@tools/install-packages.sh

clean:
	rm -rf build build-asan build-tsan build-fuzz

# The whole set-up: `make run` and `make test` install what packages.txt lists, build and go.
JOBS ?= $(shell nproc)
ARGS ?=
# Tests that open a window get a virtual display when there is no real one.
XVFB := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x720x24")

.PHONY: run build test test-sanitizers soak bench fuzz packages format check clean

run: build
	build/bin/kordo $(ARGS)

build: packages
	@cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

test: build check
	$(XVFB) ctest --preset dev
	$(MAKE) --no-print-directory test-sanitizers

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

# Each fuzz target in turn, for FUZZ_SECONDS, from a copy of its starting inputs; a finding
# stops the run and is left in build-fuzz/findings.
FUZZ_SECONDS ?= 600
FUZZ_TARGETS := $(patsubst tests/fuzz/%_fuzz.cpp,%,$(wildcard tests/fuzz/*_fuzz.cpp))
fuzz: packages
	@cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) $(addprefix --target kordo-fuzz-,$(FUZZ_TARGETS))
	@mkdir -p build-fuzz/findings
	@set -e; for name in $(FUZZ_TARGETS); do \
	  rm -rf build-fuzz/corpus/$$name; mkdir -p build-fuzz/corpus/$$name; \
	  if [ -d tests/fuzz/corpus/$$name ]; then cp -r tests/fuzz/corpus/$$name/. build-fuzz/corpus/$$name/; fi; \
	  echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
	  build-fuzz/bin/kordo-fuzz-$$name -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 \
	    -artifact_prefix=build-fuzz/findings/$$name- build-fuzz/corpus/$$name 2>build-fuzz/$$name.log \
	    || { tail -n 30 build-fuzz/$$name.log; exit 1; }; \
	  grep -E '^Done' build-fuzz/$$name.log; \
	done

check:
	tools/check-floors.sh
	tools/check-format.sh

format:
	git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | xargs clang-format-19 -i

packages:
	@tools/install-packages.sh

clean:
	rm -rf build build-asan build-tsan build-fuzz

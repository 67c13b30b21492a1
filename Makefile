# Thin wrapper over CMake: configure once, then forward to cmake --build.
BUILD ?= build
PREFIX ?= /usr/local
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test test-sanitize tidy format fuzz fuzz-run bench install package clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Builds the program alone (no tests, no benchmarks) and starts it in data/, so a try-out
# leaves the checkout clean and needs only a compiler, CMake and ncursesw.
run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target solanta
	mkdir -p data
	cd data && $(abspath $(BUILD))/solanta

# The tests that skipped themselves are named after the run, each with its reason.
test: build
	cd $(BUILD) && { ctest --output-on-failure --no-tests=error -j $(JOBS); status=$$?; \
	  sh $(CURDIR)/tests/tooling/skipped_tests.sh Testing/Temporary/LastTest.log; exit $$status; }

# Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer; the end-to-end
# tests start the sanitized program, so its runs are checked too. Any report fails the run.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
test-sanitize:
	cmake -S . -B build-sanitize -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug -DSOLANTA_SANITIZE=ON -DSOLANTA_BENCH=OFF
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && { $(SANITIZER_ENV) ctest --output-on-failure --no-tests=error -j $(JOBS); status=$$?; \
	  sh $(CURDIR)/tests/tooling/skipped_tests.sh Testing/Temporary/LastTest.log; exit $$status; }

# The checks of .clang-tidy over every source of src/; any finding fails (CI runs it).
# Clang counts sign changes among -Wconversion, which the code is not written for (as in
# the fuzz build).
tidy: $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
	run-clang-tidy -p $(BUILD) -quiet -j $(JOBS) -extra-arg=-Wno-sign-conversion '$(CURDIR)/src/.*\.cpp$$'

# The house style (.clang-format) applied to the files a change touches: format what you
# edit, not the whole tree, so that history stays readable.
format:
	git diff --name-only --diff-filter=AM HEAD -- '*.cpp' '*.h' | xargs -r clang-format -i

# libFuzzer targets (fuzz/), built with clang on their own.
FUZZ_TARGETS := station_reader config_reader typed_number session archive_reader
FUZZ_SECONDS ?= 30
fuzz:
	cmake -S fuzz -B build-fuzz -G "$(GENERATOR)" -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j $(JOBS)

# A bounded run of each target from its seeds (fuzz/corpus/<target>/), in build-fuzz/run/<target>/;
# inputs that fail are kept there and shown.
fuzz-run: fuzz
	@set -e; for t in $(FUZZ_TARGETS); do \
	  dir=build-fuzz/run/$$t; rm -rf $$dir; mkdir -p $$dir/corpus; cp fuzz/corpus/$$t/* $$dir/corpus/; \
	  echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
	  if (cd $$dir && $(SANITIZER_ENV) ../../fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	        -rss_limit_mb=4096 -print_final_stats=1 corpus >log 2>&1); then \
	    grep -E 'stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' $$dir/log; \
	  else \
	    tail -n 60 $$dir/log; \
	    find $$dir -name 'crash-*' -o -name 'timeout-*' -o -name 'leak-*' -o -name 'oom-*' | \
	      while read f; do echo "saved input $$f:"; od -c "$$f" | head -n 20; done; \
	    exit 1; \
	  fi; \
	done

# The in-process benchmarks, then whole processes side by side, in rounds.
bench: build
	for b in $(BUILD)/bench/bench_*; do if [ -x "$$b" ]; then "$$b" || exit 1; fi; done
	bench/whole_process.sh $(BUILD)

# The binary is installed stripped: the debugging symbols stay in $(BUILD)/solanta.
install: build
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --install $(BUILD) --strip

# The Debian package (CPack): $(BUILD)/solanta_<version>_<arch>.deb, installing under /usr.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz

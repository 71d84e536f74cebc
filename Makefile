# The quick start: `make run` starts the program, `make test` builds and runs every test.
BUILD ?= build
# Passed to every configuration, e.g. CMAKE_FLAGS=-DVEXTORA_WARNINGS_AS_ERRORS=ON.
CMAKE_FLAGS ?=
# The second build: clang with AddressSanitizer, UndefinedBehaviorSanitizer and
# the libFuzzer targets.
SANITIZE_BUILD ?= build-sanitize
FUZZ_SECONDS ?= 60
# The third: clang with ThreadSanitizer, building and running only the tests of
# code that runs threads (labelled "threaded").
TSAN_BUILD ?= build-tsan
TSAN_TARGETS = files_tests engine_tests analysis_tests folder_pairs_dlg_test tally_dlg_test \
	tally_dlg_loading_test tally_dlg_digits_test analysis_window_test window_without_threads_test \
	forecasters_page_test trend_page_test
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j2
# A report of either sanitizer fails the test that caused it.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
TSAN_ENV = TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

.PHONY: all deps-programs deps deps-bench deps-screenshot programs build bench-build sanitize-build \
	tsan-build run test tsan bench stress fuzz fresh-check screenshot clean

all: build

# What each kind of work needs, installed with apt-get when missing.
deps-programs:
	@scripts/install-deps.sh programs
deps:
	@scripts/install-deps.sh tests
deps-bench:
	@scripts/install-deps.sh bench
deps-screenshot:
	@scripts/install-deps.sh screenshot

# The first configuration leaves the tests out when only the programs are asked
# for, so make run needs neither GoogleTest nor the time to build the tests.
$(BUILD)/build.ninja: | deps-programs
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF $(CMAKE_FLAGS)

# The window and vextora-cli, nothing else.
programs: deps-programs $(BUILD)/build.ninja
	cmake --build $(BUILD) --target vextora vextora-cli

# Everything, the tests included.
build: deps $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD)

# The same build with the benchmarks and the generators of the stress runs.
bench-build: deps-bench $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON -DVEXTORA_BUILD_BENCH=ON
	cmake --build $(BUILD)

$(SANITIZE_BUILD)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVEXTORA_SANITIZE=ON -DVEXTORA_BUILD_FUZZ=ON -DVEXTORA_BUILD_BENCH=OFF $(CMAKE_FLAGS)

sanitize-build: deps $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD)

$(TSAN_BUILD)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVEXTORA_SANITIZE_THREADS=ON -DVEXTORA_BUILD_BENCH=OFF $(CMAKE_FLAGS)

tsan-build: deps $(TSAN_BUILD)/build.ninja
	cmake --build $(TSAN_BUILD) --target $(TSAN_TARGETS)

run: programs
	@scripts/run.sh $(BUILD)

# Every test twice: as built for users, then under the sanitizers (with each
# fuzz target replaying its seed corpus).
test: build sanitize-build
	cd $(BUILD) && $(CTEST)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) $(CTEST)

# The threaded tests under ThreadSanitizer; any report fails the test.
tsan: tsan-build
	cd $(TSAN_BUILD) && $(TSAN_ENV) $(CTEST) -L threaded

# Each fuzz target for FUZZ_SECONDS, from its seed corpus.
fuzz: sanitize-build
	@$(SANITIZER_ENV) scripts/fuzz.sh $(SANITIZE_BUILD) $(FUZZ_SECONDS)

bench: bench-build
	@scripts/bench.sh $(BUILD)

# Slow runs on large inputs (bench/stress.sh), each checked and measured.
stress: bench-build
	@bench/stress.sh $(BUILD)

screenshot: deps-screenshot programs
	@scripts/screenshot.sh $(BUILD)

# README's two commands on a clone of this repository's HEAD in a minimal
# Debian 12 root, as a new machine runs them (root, network, ~15 minutes).
fresh-check:
	@scripts/fresh-check.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD)

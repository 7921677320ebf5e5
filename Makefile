# The whole set-up on a fresh Debian/Ubuntu machine: `make run` to play, `make test` to check.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 300
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
RUN_ARGS ?=

.PHONY: run test bench asan fuzz fuzz-lan deps configure build format clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/dashwell $(RUN_ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@status=0; while read -r program; do \
	  echo "== $$(basename $$program)"; \
	  (cd $(BUILD_DIR) && "$$program" --benchmark_min_time=0.2) || status=1; \
	done < $(BUILD_DIR)/benchmarks.list; \
	exit $$status

asan: deps
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DDASHWELL_SANITIZE=ON -DDASHWELL_BENCH=OFF $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leak-suppressions.txt \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The JSON readers under clang's libFuzzer with the sanitizers, for FUZZ_SECONDS; new inputs that reach new code
# are added to the kept corpus (tests/fuzz/corpus/json), which every `make test` and `make asan` replays.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDASHWELL_SANITIZE=ON \
	  -DDASHWELL_FUZZ=ON -DDASHWELL_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target json_readers_fuzz
	cd $(FUZZ_DIR) && DASHWELL_DATA=$(CURDIR)/data ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leak-suppressions.txt \
	  tests/fuzz/json_readers_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 \
	  $(CURDIR)/tests/fuzz/corpus/json

# The race's wire decoder under libFuzzer the same way; its kept corpus is tests/fuzz/corpus/lan.
fuzz-lan: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDASHWELL_SANITIZE=ON \
	  -DDASHWELL_FUZZ=ON -DDASHWELL_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target lan_wire_fuzz
	cd $(FUZZ_DIR) && tests/fuzz/lan_wire_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=512 -timeout=10 \
	  $(CURDIR)/tests/fuzz/corpus/lan

format:
	@find src tests bench tools -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)

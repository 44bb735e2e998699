# The two commands of the README:
#   make run   installs what is missing, builds, stages the data files and starts Thermexa
#   make test  installs what is missing, builds and runs every test, then every fuzz harness
#              over its corpus and for FUZZ_CHECK_SECONDS (20 s) each
# and for longer fuzzing:
#   make fuzz SECONDS=600   runs each fuzz harness for SECONDS, one after the other
BUILD_DIR ?= build/release
FUZZ_DIR ?= build/fuzz
JOBS ?= $(shell nproc)
SECONDS ?= 600
FUZZ_CHECK_SECONDS ?= 20

.PHONY: run test deps build fuzz-build fuzz bench clean

deps:
	@tools/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake --preset release

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@tools/run.sh $(BUILD_DIR)/stage

test: build fuzz-build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	tools/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_CHECK_SECONDS)

$(FUZZ_DIR)/CMakeCache.txt:
	cmake --preset fuzz

fuzz-build: deps $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) --target thermexa_fuzzers -j $(JOBS)

fuzz: fuzz-build
	tools/run-fuzzers.sh $(FUZZ_DIR) $(SECONDS)

bench: build
	@tools/run-benchmarks.sh $(BUILD_DIR)

clean:
	rm -rf build

# The two commands of the README:
#   make run   installs what is missing, builds, stages the data files and starts Thermexa
#   make test  installs what is missing, builds and runs every test
BUILD_DIR ?= build/release
JOBS ?= $(shell nproc)

.PHONY: run test deps build bench clean

deps:
	@tools/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake --preset release

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@tools/run.sh $(BUILD_DIR)/stage

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	@tools/run-benchmarks.sh $(BUILD_DIR)

clean:
	rm -rf build

# The targets behind ./dev (which installs make itself on a fresh machine):
#   run           installs what is missing, builds, stages the data files and starts Thermexa
#   test          installs what is missing, builds with warnings as errors (the ci preset, into
#                 build/ci) and runs every test (the checks and the replays of the fuzz corpora
#                 among them), then every fuzz harness over its corpus and for FUZZ_CHECK_SECONDS
#                 (20 s) each
#   package       builds build/release/thermexa_<version>_amd64.deb and checks it with lintian
#   package-test  builds the package in a pristine Debian 12 root, installs, starts and removes
#                 it there and then in a pristine Debian 13 root
#   test-debian13 runs `./dev test` from a clean clone of HEAD in a pristine Debian 13 root
#   fuzz          runs each fuzz harness for SECONDS (600), one after the other
#   windows       builds the Windows toolchain once (tools/windows/build-toolchain.sh), then the
#                 Windows program, its MSI and its portable zip into build/windows
#   windows-test  builds what is missing (the Linux program too, which the Windows program's look
#                 is compared with) and runs the Windows tests under Wine
# Build folders: every preset of CMakePresets.json builds into build/<its name>, so each folder
# follows from the preset its target configures with (not an option: the preset decides).
preset_dir = build/$(1)
override BUILD_DIR := $(call preset_dir,release)
override CI_DIR := $(call preset_dir,ci)
override FUZZ_DIR := $(call preset_dir,fuzz)
override WINDOWS_DIR := $(call preset_dir,windows)
# Extra options for the first configuration, e.g. CMAKE_OPTIONS=-DTHERMEXA_BUILD_TESTS=OFF
CMAKE_OPTIONS ?=
JOBS ?= $(shell nproc)
SECONDS ?= 600
FUZZ_CHECK_SECONDS ?= 20

.PHONY: run test deps package-deps build ci-build fuzz-build fuzz package package-test \
        test-debian13 bench clean windows-deps windows-toolchain windows windows-test linux-program

deps:
	@tools/install-deps.sh

package-deps:
	@tools/install-deps.sh tools/debian-packages.txt packaging/font-packages.txt packaging/package-tools.txt

$(BUILD_DIR)/CMakeCache.txt:
	cmake --preset release $(CMAKE_OPTIONS)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@tools/run.sh $(BUILD_DIR)/stage

$(CI_DIR)/CMakeCache.txt:
	cmake --preset ci $(CMAKE_OPTIONS)

ci-build: deps $(CI_DIR)/CMakeCache.txt
	cmake --build $(CI_DIR) -j $(JOBS)

test: ci-build fuzz-build
	ctest --test-dir $(CI_DIR) --output-on-failure -j $(JOBS)
	tools/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_CHECK_SECONDS)

$(FUZZ_DIR)/CMakeCache.txt:
	cmake --preset fuzz

fuzz-build: deps $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) --target thermexa_fuzzers -j $(JOBS)

fuzz: fuzz-build
	tools/run-fuzzers.sh $(FUZZ_DIR) $(SECONDS)

package: package-deps build
	@tools/build-package.sh $(BUILD_DIR)

package-test:
	@tools/package-test.sh

test-debian13:
	@tools/test-debian13.sh $(JOBS)

bench: build
	@tools/run-benchmarks.sh $(BUILD_DIR)

windows-deps:
	@tools/install-deps.sh tools/debian-packages.txt packaging/font-packages.txt tools/windows/packages.txt

windows-toolchain: windows-deps
	@tools/windows/build-toolchain.sh

$(WINDOWS_DIR)/CMakeCache.txt:
	cmake --preset windows $(CMAKE_OPTIONS)

windows: windows-toolchain $(WINDOWS_DIR)/CMakeCache.txt
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

# The Linux program alone, staged with its files: what the Windows tests compare with.
linux-program: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target Thermexa thermexa_language_modules

windows-test: windows linux-program
	ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf build

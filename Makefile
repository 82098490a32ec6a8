# The two commands of the README, plus check and bench. Each installs what is missing first.
# The trees other than the release one are CMakePresets.json's, in the folders named here.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
DEV_DIR := build/dev
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: run test check bench build clean

build:
	scripts/install-deps.sh run
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DWAYSCOUT_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	exec $(RELEASE_DIR)/gui/wayscout

# Formatting checked first, clang-tidy over the production code once the sanitizer build
# has made its compile commands; that build and the clang build (compiled, not run) both
# treat every warning as an error.
test:
	scripts/install-deps.sh test
	scripts/check-format.sh
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	scripts/check-tidy.sh $(TEST_DIR) $(JOBS)
	ctest --preset asan -j $(JOBS)
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)

# The fast loop: the Debug build without sanitizers and its unit-labelled suites. The tree is
# configured once; later builds reconfigure by themselves when a CMake file changes. (The
# presets set no compiler launcher: export CMAKE_CXX_COMPILER_LAUNCHER=ccache before the
# first configure to build through ccache.)
check:
	scripts/install-deps.sh base
	test -f $(DEV_DIR)/CMakeCache.txt || cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

bench:
	scripts/install-deps.sh bench
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	bench/run.sh $(BENCH_DIR)

clean:
	rm -rf build

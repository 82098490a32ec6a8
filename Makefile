# The two commands of the README, plus bench. Each installs what is missing first.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
CLANG_DIR := build/clang
BENCH_DIR := build/bench

.PHONY: run test bench build clean

build:
	scripts/install-deps.sh run
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DWAYSCOUT_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	exec $(RELEASE_DIR)/gui/wayscout

# Formatting checked first; the sanitizer build and the clang build (compiled, not run) both
# treat every warning as an error.
test:
	scripts/install-deps.sh test
	scripts/check-format.sh
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" \
	  -DWAYSCOUT_SANITIZE=ON -DWAYSCOUT_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)
	cmake -S . -B $(CLANG_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-O0 -g0" -DWAYSCOUT_WERROR=ON
	cmake --build $(CLANG_DIR) -j $(JOBS)

bench:
	scripts/install-deps.sh bench
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DWAYSCOUT_TESTS=OFF -DWAYSCOUT_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bench/run.sh $(BENCH_DIR)

clean:
	rm -rf build

# The two commands of the README: `make run` and `make test`.
# Both set the machine up, configure and build before doing their work.

JOBS ?= $(shell nproc)
BUILD := build
BUILD_SAN := build-sanitize

.PHONY: run test setup build build-sanitize bench clean

setup:
	./scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLVAR_WERROR=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-sanitize: setup
	cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOLVAR_WERROR=ON -DZOLVAR_SANITIZE=ON >/dev/null
	cmake --build $(BUILD_SAN) -j $(JOBS)

run: build
	./$(BUILD)/bin/zolvar-deal

test: build build-sanitize
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bin/zolvar-bench

clean:
	rm -rf $(BUILD) $(BUILD_SAN)

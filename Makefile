# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Both install what they need first and may be run again at any time.

BUILD      ?= build
ASAN_BUILD ?= build-asan
PKG_BUILD  ?= build-deb
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

export LC_ALL := C

.PHONY: run test deps configure build asan fuzz-build fuzz package format clean

# Only the program and its book are built before the window comes up.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target quendal
	exec $(BUILD)/bin/quendal

test: build asan fuzz-build package
	./scripts/check-format.sh
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest -L fuzz --output-on-failure -j $(JOBS)
	./tests/package/check-package.sh $(PKG_BUILD) $(BUILD)

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The window-free parts once more under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	      -DQUENDAL_WINDOW=OFF -DQUENDAL_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The libFuzzer targets (fuzz/) under clang and the sanitizers; only they are built there.
fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
	      -DCMAKE_CXX_COMPILER=clang++-14 -DQUENDAL_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz

# Every target at once for FUZZ_SECONDS, each growing its corpus in $(FUZZ_BUILD)/corpus.
fuzz: fuzz-build
	./scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The Debian package, from a tree of its own laid out for /usr (programs in /usr/games):
# only what the package holds is built. Writes $(PKG_BUILD)/quendal_<version>_<arch>.deb.
package: deps
	cmake -S . -B $(PKG_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
	cmake --build $(PKG_BUILD) -j $(JOBS) --target quendal quendal-uci translations docs
	cd $(PKG_BUILD) && cpack -G DEB

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(PKG_BUILD) $(FUZZ_BUILD)

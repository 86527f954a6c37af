# The two commands a player or a developer needs: `make run` and `make test`. `make fuzz` runs
# every fuzzing harness for FUZZ_SECONDS each in its own clang build.
BUILD ?= build
JOBS ?= $(shell nproc)
# Extra CMake settings, e.g. CMAKE_FLAGS=-DQUARVENT_WERROR=ON as CI builds.
CMAKE_FLAGS ?=
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# Where `make install` puts the game.
PREFIX ?= /usr/local

.PHONY: run test build game configure deps clean fuzz install installable deb

deps:
	@tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

# Everything: the game, its tools, the tests and the benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what playing needs: the executable and the game folder's skins, music and manual.
game: configure
	cmake --build $(BUILD) -j $(JOBS) --target quarvent game_assets quarvent_docs

run: game
	cd $(BUILD)/game && ./quarvent

# What an installed game holds besides the game folder: the skin checker and the manual page.
installable: game
	cmake --build $(BUILD) -j $(JOBS) --target quarvent-skincheck quarvent_man_page

# The game laid out as a desktop game below PREFIX (see README, "Install").
install: installable
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of that layout, $(BUILD)/quarvent_<version>_<arch>.deb.
deb: installable
	cd $(BUILD) && cpack -G DEB

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz:
	@tools/install-deps.sh clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DQUARVENT_FUZZ=ON -DQUARVENT_TESTS=OFF -DQUARVENT_BENCH=OFF \
	  $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_harnesses
	FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run_fuzzers.sh $(FUZZ_BUILD)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)

# The two commands a player or a developer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# Extra CMake settings, e.g. CMAKE_FLAGS=-DQUARVENT_WERROR=ON as CI builds.
CMAKE_FLAGS ?=

.PHONY: run test build game configure deps clean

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

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

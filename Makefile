# The two commands a new machine needs: `make play` and `make test`. Both install what the
# build needs first (scripts/setup).

JOBS ?= $(shell nproc)
PLAY_DIR := build/release
TEST_DIR := build/test

.PHONY: play test build setup bench clean

setup:
	@bash scripts/setup

build: setup
	@cmake -S . -B $(PLAY_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSNORVY_TESTS=OFF -DSNORVY_BENCH=OFF >/dev/null
	@cmake --build $(PLAY_DIR) --target snorvy -j $(JOBS)

# Opens a window where there is a display; otherwise the game runs headless until Ctrl+C.
play: build
	@$(PLAY_DIR)/game/snorvy $(ARGS)

# Every test, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: setup
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSNORVY_SANITIZE=ON -DSNORVY_BENCH=OFF >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: setup
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSNORVY_TESTS=OFF -DSNORVY_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== render_bench, window case"; bash bench/window_cases.sh build/bench/bench/render_bench
	@echo "(the game in a window over its screens, by hand: bench/window_screens.sh DISPLAY_NUMBER)"

clean:
	rm -rf build

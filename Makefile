# Set-up and everyday commands. Each installs what is missing, configures and builds first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Developers and CI build with warnings as errors; a plain cmake run leaves them warnings.
WARNING_FLAGS = -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

.PHONY: all deps configure build web run test bench clean format artwork screenshot screenshot-web
.PHONY: package test-sanitize fuzz lighthouse scorm

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(WARNING_FLAGS)

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The web edition with emscripten, in $(BUILD_DIR)/web: the replay driver for Node.js, the
# module for the page and the page itself, talmun-simulator.html.
web: configure
	JOBS=$(JOBS) scripts/build-web.sh $(BUILD_DIR)
	JOBS=$(JOBS) scripts/build-web-page.sh $(BUILD_DIR)

run: build
	$(BUILD_DIR)/bin/talmun-simulator

# SCORM 1.2 learning packages of the built-in exercises for learning platforms, in
# $(BUILD_DIR)/scorm: talmun-ID.zip for each and talmun-all-exercises.zip with all of them
# (scripts/scorm-package.sh packages any exercise files the same way).
scorm: web
	scripts/scorm-builtins.sh $(BUILD_DIR) $(BUILD_DIR)/scorm

# The Debian package in $(BUILD_DIR), with the web page, which it builds first as make web does.
package: configure
	JOBS=$(JOBS) scripts/package.sh $(BUILD_DIR)

artwork: configure
	tools/artwork/regenerate.sh $(BUILD_DIR)

# The README's picture of the window, drawn off screen.
screenshot: configure
	cmake --build $(BUILD_DIR) --target talmun-screenshot -j $(JOBS)
	$(BUILD_DIR)/bin/talmun-screenshot docs/screenshot.png
	$(BUILD_DIR)/bin/talmun-screenshot --trainer docs/screenshot-trainer.png

test: build web
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
test-sanitize: deps
	JOBS=$(JOBS) scripts/test-sanitize.sh

# The five fuzz targets, each for FUZZ_SECONDS.
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_SECONDS)

bench: build web
	scripts/bench.sh $(BUILD_DIR)

# Lighthouse's accessibility and best-practices audits of the page; not part of make test.
lighthouse: web
	scripts/lighthouse.sh $(BUILD_DIR)

# C++ with clang-format, TypeScript and JavaScript with the page's pinned formatter (installed
# by npm ci in web/ when missing or stale); make test checks both.
format: deps
	scripts/format.sh

clean:
	rm -rf $(BUILD_DIR)

# The README's picture of the web edition, taken in headless Chromium.
screenshot-web: web
	node web/tools/screenshot.mjs $(BUILD_DIR)/web/talmun-simulator.html docs/screenshot-web.png
	node web/tools/screenshot.mjs --phone $(BUILD_DIR)/web/talmun-simulator.html docs/screenshot-phone.png
	node web/tools/screenshot.mjs --wide $(BUILD_DIR)/web/talmun-simulator.html docs/screenshot-wide.png

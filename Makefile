# The two commands of the README: `make run` and `make test`.
# Both install what is missing from Debian's packages first, then build into build/.

BUILD_DIR ?= build
FUZZ_DIR ?= build-fuzz
SANITIZE_DIR ?= build-sanitize
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# make install: where to, and (for packaging) under which staging folder.
PREFIX ?= /usr/local
DESTDIR ?=

# What the programs need while they run beyond the libraries they link: one list, which the
# package's Depends takes too.
RUN_PACKAGES := $(shell sed -e 's/\#.*//' dist/run-packages)
# Everything the build, the tests, the package and the program need.
PACKAGES := cmake g++ make pkg-config \
    qt6-base-dev qt6-base-dev-tools libgl-dev \
    libsdl2-dev libsndfile1-dev libfluidsynth-dev \
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev \
    libmecab-dev mecab-ipadic mecab-utils libespeak-ng-dev \
    libzint-dev libzip-dev help2man \
    libgtest-dev libgmock-dev libbenchmark-dev sox lame clang-format xvfb libx11-dev \
    libxcb1-dev libfontconfig-dev clang libclang-rt-14-dev dpkg-dev lintian \
    $(RUN_PACKAGES)

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
WERROR := $(if $(CI),ON,OFF)

.PHONY: all deps build run test bench install deb fuzz check-sanitize format clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFB_WERROR=$(WERROR)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Starts the simulator on the bundled sample route (fare data folder: the working directory).
run: build
	cd $(BUILD_DIR)/sample && ../bin/fareboard

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	    ctest --output-on-failure --timeout 120 -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The Debian package, $(BUILD_DIR)/package/fareboard_<version>_amd64.deb, checked by lintian.
deb: build
	rm -rf $(BUILD_DIR)/package
	cd $(BUILD_DIR) && cpack -G DEB -B package
	lintian --fail-on error $(BUILD_DIR)/package/fareboard_*.deb
	@ls $(BUILD_DIR)/package/fareboard_*.deb

# Every benchmark, then one table of their headline figures and the goals set for them.
BENCH_RESULTS = $(abspath $(BUILD_DIR))/bench/results.tsv
# Configured as the build is (optimised) before the benchmarks are turned on, so that a fresh
# clone measures no unoptimised code.
bench: deps $(BUILD_DIR)/CMakeCache.txt
	cmake -S . -B $(BUILD_DIR) -DFB_BENCH=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@rm -f $(BENCH_RESULTS)
	@status=0; for b in $(BUILD_DIR)/bench/bench_*; do \
	    FB_BENCH_RESULTS=$(BENCH_RESULTS) $$b || status=1; \
	done; \
	printf '\n%-44s %-28s %s\n' benchmark figure goal; \
	[ -f $(BENCH_RESULTS) ] && awk -F '\t' '{ printf "%-44s %-28s %s\n", $$1, $$2, $$3 }' $(BENCH_RESULTS); \
	exit $$status

# The fuzzers under fuzz/, built with clang's libFuzzer and the sanitizers, each run for
# FUZZ_SECONDS; a crash, leak, timeout or sanitizer report fails it and keeps the input.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	    -DCMAKE_CXX_COMPILER=clang++ -DFB_FUZZ=ON -DFB_WERROR=$(WERROR)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
check-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFB_SANITIZE=ON \
	    -DFB_WERROR=$(WERROR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	    ctest --output-on-failure --timeout 120 -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(SANITIZE_DIR)

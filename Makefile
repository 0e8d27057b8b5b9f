# make run: install what is missing, configure, build, start the program.
# make test: the same, then run every test.
# make sanitize: the tests again, built with clang's address and
# undefined-behaviour sanitizers, in build-sanitize/.
# make fuzz: builds the fuzz harnesses in build-fuzz/ and runs each for
# FUZZ_SECONDS on a copy of its seed corpus.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test build bench sanitize fuzz clean

build:
	@scripts/install-deps $(DEPS)
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) > $(BUILD).configure.log || (cat $(BUILD).configure.log; exit 1)
	@cmake --build $(BUILD) -j$(JOBS)

run: DEPS = --run
run: build
	$(BUILD)/src/torvane

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: DEPS = --bench
bench: build
	bench/run-all $(BUILD)

sanitize:
	@scripts/install-deps --sanitize
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp $(MAKE) --no-print-directory test BUILD=build-sanitize \
		CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DTORVANE_SANITIZE=ON"

fuzz:
	@scripts/install-deps --fuzz
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTORVANE_FUZZ=ON > build-fuzz.configure.log || (cat build-fuzz.configure.log; exit 1)
	@cmake --build build-fuzz -j$(JOBS) --target fuzz_all
	fuzz/run build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD).configure.log build-sanitize build-sanitize.configure.log build-fuzz build-fuzz.configure.log

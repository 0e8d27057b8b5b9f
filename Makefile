# make run: install what is missing, configure, build, start the program.
# make test: the same, then run every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build bench clean

build:
	@scripts/install-deps $(DEPS)
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > $(BUILD).configure.log || (cat $(BUILD).configure.log; exit 1)
	@cmake --build $(BUILD) -j$(JOBS)

run: DEPS = --run
run: build
	$(BUILD)/src/torvane

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: DEPS = --bench
bench: build
	bench/run-all $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD).configure.log

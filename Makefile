PRESET ?= release
BUILD = cmake --build --preset $(PRESET)
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: build test demo bench android-sdk format check-format configure packages android-packages

build: android-packages configure
	$(BUILD)

test: build
	ctest --preset $(PRESET) --parallel $(shell nproc)

demo: configure
	$(BUILD) --target vxhost
	build/bin/vxhost export examples/ledger --target application
	java -jar examples/ledger/Exe/Ledger.jar

bench: configure
	$(BUILD) --target vxbench
	build/bin/vxbench

android-sdk: android-packages configure
	$(BUILD) --target android_sdk

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

configure: packages
	cmake --preset $(PRESET) --log-level=WARNING

packages:
	@scripts/setup

android-packages: packages
	@scripts/setup --android

PRESET ?= release
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: build test configure format check-format

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET) --parallel $(shell nproc)

configure:
	scripts/setup
	cmake --preset $(PRESET) --log-level=WARNING

format:
	scripts/setup
	@clang-format -i $(SOURCES)

check-format:
	scripts/setup
	@clang-format --dry-run --Werror $(SOURCES)

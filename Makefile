# The two commands of the README: `make play` and `make test`.
.PHONY: play test release debug clean fuzz soak bench

release:
	cmake --preset release
	cmake --build --preset release

debug:
	cmake --preset debug
	cmake --build --preset debug

play: release
	mkdir -p play
	./build/release/longroom --dir play

test: debug
	ctest --preset debug

# Runs every fuzz target for FUZZ_SECONDS seconds on its seed corpus.
FUZZ_SECONDS ?= 60
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz
	for target in build/fuzz/fuzz/*_fuzz; do \
	  name=$$(basename $$target _fuzz); \
	  mkdir -p build/fuzz/corpus/$$name; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    build/fuzz/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done

# Longer runs: many more random key walks and seeds, and ten minutes of fuzzing per target.
soak: debug
	LONGROOM_SOAK=1 ctest --preset debug
	$(MAKE) fuzz FUZZ_SECONDS=600

# The benchmarks of the engine, the batch and the game, in an optimised build.
bench:
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/longroom_bench

clean:
	rm -rf build

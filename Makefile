# The two commands of the README: `make play` and `make test`.
.PHONY: play test release debug clean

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

clean:
	rm -rf build

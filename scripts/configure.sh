# Sourced by the build scripts. configure DIR [OPTION...] configures the tree
# into DIR: the first time with a RelWithDebInfo build and the given options,
# every time with warnings as errors exactly when CI=true.
configure() {
    local dir=$1
    shift
    local werror=OFF
    if [ "${CI:-}" = true ]; then werror=ON; fi
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR="$werror" "$@" >/dev/null
    else
        cmake -S . -B "$dir" -DWERROR="$werror" >/dev/null
    fi
}

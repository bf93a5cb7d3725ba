# Sourced by the build scripts. configure DIR [OPTION...] configures the tree
# into DIR: the first time as a RelWithDebInfo build, every time with the
# given options and with warnings as errors exactly when CI=true.
configure() {
    local dir=$1
    shift
    local werror=OFF
    if [ "${CI:-}" = true ]; then werror=ON; fi
    local first=()
    if [ ! -f "$dir/CMakeCache.txt" ]; then first=(-DCMAKE_BUILD_TYPE=RelWithDebInfo); fi
    echo "Configuring $dir/"
    cmake -S . -B "$dir" "${first[@]}" -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror" "$@" >/dev/null
}

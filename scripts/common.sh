# Shared by scripts/run and scripts/test: install what is missing, configure and build.
# Sourced, not run; expects ROOT to be the repository root.

# Debian packages the build needs; tests add their own with PRISMFALL_TEST_PACKAGES.
PRISMFALL_BUILD_PACKAGES="g++ make cmake pkg-config libglfw3-dev libgl1-mesa-dev libglu1-mesa-dev libpng-dev libbenchmark-dev libxres-dev
    libwayland-dev libegl-dev wayland-protocols libwayland-bin"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the named Debian packages that are not installed yet; quick when none is missing.
install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build_preset PRESET: configures and builds the tree of one of CMakePresets.json's
# presets (release in build/, asan in build-asan/, ...), the same tree `cmake --preset` gives.
configure_and_build_preset() {
    local preset="$1"
    (cd "$ROOT" && cmake --preset "$preset" >/dev/null &&
        cmake --build --preset "$preset" -j "${PRISMFALL_JOBS:-$(nproc)}")
}

# configure_and_build DIR [cmake options...]: configures DIR with the options (a quick no-op
# when they are already in its cache), then builds what changed.
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "${PRISMFALL_JOBS:-$(nproc)}"
}

# Starts an Xvfb of the caller's own (1280 x 1024 unless SCREEN is given, such as 1920x1080x24)
# on a display number it picks itself, exports DISPLAY, sets XVFB_PID and waits until it accepts
# connections. It must not reset when its last client leaves: a reset refuses the next client's
# connection for a moment. The caller stops it (kill "$XVFB_PID").
start_own_xvfb() {
    local screen="${1:-1280x1024x24}" number_file tries
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for tries in $(seq 1 200); do
        if [ -s "$number_file" ]; then
            export DISPLAY=":$(head -n 1 "$number_file")"
            rm -f "$number_file"
            return 0
        fi
        sleep 0.05
    done
    rm -f "$number_file"
    echo "Xvfb did not start" >&2
    return 1
}

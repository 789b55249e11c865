# Shared by scripts/run and scripts/test: install what is missing, configure and build.
# Sourced, not run; expects ROOT to be the repository root.

# Debian packages the build needs; tests add their own with PRISMFALL_TEST_PACKAGES.
PRISMFALL_BUILD_PACKAGES="g++ make cmake pkg-config libglfw3-dev libgl1-mesa-dev libglu1-mesa-dev libpng-dev libbenchmark-dev"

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

# configure_and_build DIR [cmake options...]: configures DIR with the options (a quick no-op
# when they are already in its cache), then builds what changed.
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

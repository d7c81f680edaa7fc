# shellcheck shell=bash
# The Debian 12 packages that the project needs. Sourced by the scripts beside it.

game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libjpeg-dev libfontconfig-dev
    libbox2d-dev libpugixml-dev nlohmann-json3-dev libgumbo-dev libcurl4-openssl-dev libcli11-dev
    fonts-dejavu-core ca-certificates xdg-utils
)
baker_packages=(
    librsvg2-dev libcairo2-dev libpng-dev libimagequant-dev libmp3lame-dev libpolyclipping-dev fonts-dosis
)
test_packages=(libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev libx11-dev xvfb xdotool)

# Installs those of the named packages that are missing, through sudo unless run by root.
install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; make sure that you have the likes of: $*" >&2
        return
    fi
    for package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

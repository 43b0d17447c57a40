# The Debian packages that ./play and ./check need. Sourced by both.

build_packages=(g++ cmake ninja-build pkg-config ccache mold libsdl1.2-dev libsdl-mixer1.2-dev
  libsdl-net1.2-dev libpng-dev libsamplerate0-dev libgtest-dev libbenchmark-dev)
check_packages=(clang clang-format libclang-rt-14-dev xvfb xauth xdotool imagemagick iproute2)

install_missing() {
  local package missing=() sudo=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What ./play, ./test and .ci/run share: installing the packages and building. Sourced, not run.

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

fail() {
  echo "$*" >&2
  exit 1
}

has() { command -v "$1" >/dev/null; }

install_packages() {
  local wanted missing
  mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$root/packages.txt" | sort -u)

  if ! has apt-get || ! has dpkg-query; then
    echo "This system has no apt, so nothing can be installed for you. If the build fails, install" >&2
    echo "your distribution's equivalents of the Debian packages in $root/packages.txt." >&2
    has cmake && has ninja || fail "CMake and Ninja are needed first."
    return
  fi

  mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -Fxv -f <(
    dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
  ((${#missing[@]})) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
  if ((EUID != 0)); then
    has sudo || fail "Packages are missing and there is no sudo. As root, run:" \
      "apt-get install ${missing[*]}"
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing ${missing[*]}"
  # One unreachable third-party source fails the update, and need not stop the installation.
  "${apt[@]}" update || true
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" ||
    fail "These packages could not be installed: ${missing[*]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  if [[ ! -f $folder/build.ninja ]]; then
    # Every build folder shares one cache, so the assets are baked once.
    local options=("-DQV_BAKE_CACHE=$root/build/bake-cache")
    if has ccache; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
    if has mold; then options+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold); fi
    cmake -S "$root" -B "$folder" -G Ninja --no-warn-unused-cli "${options[@]}" "$@"
  fi
  cmake --build "$folder" --target "$target" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# What ./play and ./test share. Expects $project to be the project's folder.

wanted_packages() {
  grep -v '^#' "$project/tools/scripts/packages.txt"
}

missing_packages() {
  local package
  for package in $(wanted_packages); do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || echo "$package"
  done
}

is_debian_12() {
  grep -qx 'ID=debian' /etc/os-release 2>/dev/null && grep -qx 'VERSION_ID="12"' /etc/os-release
}

install_packages() {
  local missing as_root=()
  if ! is_debian_12; then
    [ -f "$project/build/build.ninja" ] ||
      echo "This is not Debian 12. Install your system's equivalents of:" $(wanted_packages) >&2
    return 0
  fi
  missing=$(missing_packages)
  [ -n "$missing" ] || return 0
  echo "Installing:" $missing
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# configure FOLDER [CMAKE OPTIONS]
configure() {
  local folder=$1
  shift
  [ -f "$project/$folder/build.ninja" ] || cmake -S "$project" -B "$project/$folder" -G Ninja --log-level=WARNING "$@"
}

# build FOLDER [TARGETS]
build() {
  local folder=$1
  shift
  # Relative paths let copies of the project share the compiler cache.
  CCACHE_BASEDIR=$project ninja -C "$project/$folder" "$@"
}

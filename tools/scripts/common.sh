# What ./play and ./test share. Expects $project to be the project's folder. Each stage says what it does in
# one line; the package manager's and CMake's chatter goes to the log below.

log=$project/build/setup.log
build_folders=()

# use_folder FOLDER: makes FOLDER, and fails with the one line that mends it when it holds files that this run
# cannot write, as a run through sudo leaves them: the compilers and ninja would fail on them with no word of why.
use_folder() {
  local stranger
  [[ " ${build_folders[*]} " != *" $1 "* ]] || return 0
  stranger=$(find "$project/$1" ! -user "$(id -u)" ! -writable -print -quit 2>/dev/null || true)
  if [ -n "$stranger" ]; then
    echo "$1/ holds files of $(stat -c %U "$stranger") that you cannot write, as a run through sudo leaves them."
    echo "Take them back with this line, then run ./${0##*/} again:"
    echo
    echo "    sudo chown -R $(id -un): $project/$1"
    exit 1
  fi >&2
  mkdir -p "$project/$1"
  build_folders+=("$1")
}

# Run through sudo in the user's own copy, the folders it writes go back to that user on the way out, whatever
# the outcome, so that the user's next run can write them.
give_back_folders() {
  (cd "$project" && chown -R "$SUDO_UID:${SUDO_GID:-}" "${build_folders[@]}") ||
    echo "Giving ${build_folders[*]} back to the user who ran sudo failed." >&2
}

use_folder build
gives_back_folders=
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_UID:-}" ] && [ "$(stat -c %u "$project")" = "$SUDO_UID" ]; then
  gives_back_folders=yes
  trap give_back_folders EXIT
fi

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

# find_root AMOUNT: sets as_root to what runs a command as root, or fails when nothing can. sudo asks for the
# password here, as apt-get's output goes to the log. When a password would have let the user in, the failure
# sets sudo_refused to why it did not: "password" when it was wrong at every try, "terminal" when there was
# none to ask on.
find_root() {
  as_root=()
  [ "$(id -u)" -eq 0 ] && return 0
  command -v sudo >/dev/null || return 1
  if has_terminal; then
    if ! sudo -v -p "Installing $1 takes root. [sudo] password for %p: "; then
      ! sudo_asks || sudo_refused=password
      return 1
    fi
  elif ! sudo -n true 2>/dev/null; then
    ! sudo_asks || sudo_refused=terminal
    return 1
  fi
  as_root=(sudo)
}

# Whether sudo would let the user in with a password. Only the message of a validation tells a sudoer who has to
# give one from someone whom sudo turns away.
sudo_asks() {
  [[ $(LC_ALL=C sudo -n -v 2>&1) == *'a password is required'* ]]
}

has_terminal() {
  (: </dev/tty) 2>/dev/null
}

# apt-get ARGUMENTS, as root, into the log.
apt_get() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y "$@" >>"$log" 2>&1
}

fail_with_log() {
  echo "$1; the last lines of $log:" >&2
  tail -n 15 "$log" >&2
  exit 1
}

# amount_of WORDS: "1 package", "45 packages".
amount_of() {
  if [ $# -eq 1 ]; then echo "1 package"; else echo "$# packages"; fi
}

# ask_for_root AMOUNT PACKAGES
ask_for_root() {
  local command="./${0##*/}" amount=$1
  shift
  if [ "$sudo_refused" = terminal ]; then
    echo "$command is missing $amount, and sudo needs a terminal to ask for your password."
    echo "Run $command again in a terminal, or run this line as root and then $command again:"
  elif [ "$sudo_refused" = password ]; then
    echo "$command is missing $amount, and sudo refused the password."
    echo "Run $command again to give it once more, or run this line as root and then $command again:"
  else
    echo "$command is missing $amount, which only root can install."
    echo "Run this line as root, then $command again:"
  fi
  echo
  echo "    apt-get update && apt-get install --no-install-recommends $*"
}

install_packages() {
  local missing amount as_root sudo_refused=
  if ! is_debian_12; then
    [ -f "$project/build/build.ninja" ] ||
      echo "This is not Debian 12. Install your system's equivalents of:" $(wanted_packages) >&2
    return 0
  fi
  missing=$(missing_packages)
  [ -n "$missing" ] || return 0
  amount=$(amount_of $missing)
  if ! find_root "$amount"; then
    ask_for_root "$amount" $missing >&2
    exit 1
  fi
  echo "Installing $amount; apt-get writes to $log"
  apt_get update || fail_with_log "Updating the package lists failed"
  apt_get install --no-install-recommends $missing || fail_with_log "Installing the packages failed"
}

# configure FOLDER [CMAKE OPTIONS]
configure() {
  local folder=$1
  shift
  use_folder "$folder"
  [ ! -f "$project/$folder/build.ninja" ] || return 0
  echo "Configuring $folder/"
  # Its errors and warnings come on standard error.
  cmake -S "$project" -B "$project/$folder" -G Ninja --log-level=WARNING "$@" >>"$log"
}

# The targets that FOLDER builds by default, less the baking, as build.ninja names them once it is current.
programs() {
  ninja -C "$project/$1" build.ninja >>"$log"
  ninja -C "$project/$1" -t query all | awk '/^  input:/ { inputs = 1; next } /^  outputs:/ { inputs = 0 }
    inputs && $1 != "content" { print $1 }'
}

# build FOLDER [TARGETS]: every program when no target is named.
build() {
  local folder=$1
  shift
  [ $# -gt 0 ] || set -- $(programs "$folder")
  stage "Building $folder/" ninja -C "$project/$folder" "$@"
}

# bake FOLDER
bake() {
  stage "Baking into $1/" ninja -C "$project/$1" content
}

# stage LABEL COMMAND...: names the stage and runs the command. On a terminal the command's progress lines
# (ninja's "[done/all] ..." and ctest's "done/all Test #n: ... Passed") replace one another beside the label;
# elsewhere, as in CI's logs, every line is kept.
stage() {
  local label=$1
  shift
  if [ -t 1 ]; then
    "$@" 2>&1 | progress_line "$label"
  else
    echo "$label"
    "$@"
  fi
}

# Keeps the last progress line of standard input beside LABEL, cut to the terminal's width, with other lines
# above it. Once the last step is reached, the progress line stays and what follows, as the last test's failure
# and the tests' summary, comes below it.
progress_line() {
  local label=$1 shown=$1 line width reached=
  width=$(($(tput cols 2>/dev/null </dev/tty || echo 80) - 1))
  printf '%s' "$shown"
  while IFS= read -r line; do
    ! is_chatter "$line" || continue
    ! is_last_step "$line" || reached=yes
    if is_progress "$line"; then
      shown="$label ${line#"${line%%[! ]*}"}"
    elif [ -n "$reached" ] && [ -n "$shown" ]; then
      printf '\n%s\n' "$line"
      shown=
    else
      printf '\r\e[K%s\n' "$line"
    fi
    printf '\r\e[K%s' "${shown:0:width}"
  done
  [ -z "$shown" ] || echo
}

# ninja's "[done/all] ..." and ctest's "done/all Test #n: ... Passed".
is_progress() {
  [[ $1 == \[*/*\]* || $1 =~ ^\ *[0-9]+/[0-9]+\ Test\ +#[0-9]+:.*\ Passed\  ]]
}

# Lines that say nothing that the label and the progress do not: ninja's and ctest's folder, each test's start.
is_chatter() {
  [[ $1 == 'ninja: Entering directory'* || $1 == 'ninja: no work to do.' || $1 == 'Test project '* ||
    $1 =~ ^\ +Start\ +[0-9]+:\  ]]
}

# Whether the line tells of the last step, as "[225/225] ..." or "469/469 Test #3: ... ***Failed" do.
is_last_step() {
  local count='^ *\[?([0-9]+)/([0-9]+)[] ]'
  [[ $1 =~ $count ]] && [ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ]
}

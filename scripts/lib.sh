# Shared by the scripts: package installation and the configured build trees.
# shellcheck shell=bash
SUITE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the packages of the given list files that are not installed yet (apt-get, only then).
ensure_packages() {
  local missing=() pkg
  for list in "$@"; do
    while read -r pkg; do
      [[ -z "$pkg" || "$pkg" == \#* ]] && continue
      dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < "$list"
  done
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# configure_tree DIR [cmake options...]: configures a Ninja build tree once, re-runs cmake when asked.
configure_tree() {
  local dir=$1; shift
  cmake -S "$SUITE_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

# The sanitizer settings of every instrumented run (tests and fuzzing), with the leak
# suppressions for the system libraries.
export_sanitizer_options() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$SUITE_ROOT/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

jobs_count() {
  # JOBS=N overrides (several people building on one machine).
  if [[ -n "${JOBS:-}" ]]; then echo "$JOBS"; return; fi
  local n; n=$(nproc)
  # Qt-heavy translation units under the sanitizers take close to 1 GiB each.
  local mem_gib; mem_gib=$(awk '/MemTotal/ {print int($2/1048576)}' /proc/meminfo)
  (( n > mem_gib )) && n=$mem_gib
  (( n < 1 )) && n=1
  echo "$n"
}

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

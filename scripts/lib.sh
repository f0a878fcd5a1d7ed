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

# The machine's memory in whole GiB.
memory_gib() {
  awk '/MemTotal/ {print int($2/1048576)}' /proc/meminfo
}

jobs_count() {
  # JOBS=N overrides (several people building on one machine).
  if [[ -n "${JOBS:-}" ]]; then echo "$JOBS"; return; fi
  local n; n=$(nproc)
  # Qt-heavy translation units under the sanitizers take close to 1 GiB each.
  local mem_gib; mem_gib=$(memory_gib)
  (( n > mem_gib )) && n=$mem_gib
  (( n < 1 )) && n=1
  echo "$n"
}

# The number of tests ctest runs at once: twice the processors, and at most four more than them.
# With one test per processor the processors stood idle 13 to 34 % of the run while tests waited
# (timers, child programs, files); on two cores every fifth test took 148 s at -j2, 108 s at -j3
# and 102 s at -j4, with the same processor time, and the whole run 597 s at -j2 and 539 s at -j4.
# On a large machine a few extra are enough to fill that waiting, and many more would only stretch
# the wall-clock waits of window tests. TEST_JOBS=N overrides; no more than one test per GiB of
# memory (an empty run of a window test program takes 110 MB under the sanitizers), and never
# fewer than the processors.
test_jobs_count() {
  if [[ -n "${TEST_JOBS:-}" ]]; then echo "$TEST_JOBS"; return; fi
  local n; n=$(nproc)
  local want=$((2 * n))
  (( want > n + 4 )) && want=$((n + 4))
  local mem_gib; mem_gib=$(memory_gib)
  (( want > mem_gib )) && want=$mem_gib
  (( want < n )) && want=$n
  echo "$want"
}

# The cache must hold a full sanitizer build and a Release build at once, with room for a few
# versions of each; a smaller configured size is raised, a larger one is left alone.
SUITE_CCACHE_MIN_SIZE=${SUITE_CCACHE_MIN_SIZE:-8G}
ensure_ccache_size() {
  command -v ccache >/dev/null || return 0
  local have want
  have=$(ccache -k max_size 2>/dev/null | tr -d ' ' | sed 's/iB$//; s/B$//')
  have=$(numfmt --from=iec "$have" 2>/dev/null || echo 0)
  want=$(numfmt --from=iec "$SUITE_CCACHE_MIN_SIZE")
  if ((have != 0 && have < want)); then
    ccache -M "$SUITE_CCACHE_MIN_SIZE" >/dev/null
  fi
}

# ccache_log FILE: from now on ccache writes what each compile of this script's builds found to
# FILE (other builds on the machine, with caches of their own or the same, are not counted).
ccache_log() {
  rm -f "$1"
  export CCACHE_STATSLOG=$1
}

# ccache_report FILE: the hit rate of the compiles in the log that ccache_log started.
ccache_report() {
  command -v ccache >/dev/null || return 0
  if [[ ! -s "$1" ]]; then
    echo "ccache: nothing compiled"
    return
  fi
  awk '$1 == "direct_cache_hit" {d++} $1 == "preprocessed_cache_hit" {p++} $1 == "cache_miss" {m++}
    END {t = d + p + m
         printf "ccache: %d of %d compiles from the cache (%d %%; direct %d, preprocessed %d, missed %d)\n",
                d + p, t, t ? (d + p) * 100 / t : 0, d, p, m}' "$1"
}

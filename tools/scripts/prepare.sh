# What ./play and ./check share. Sourced with the checkout as the working directory.

# Lets ccache work through the precompiled header, and across checkouts.
export CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

install_missing_packages() {
  local wanted missing as_root=()
  wanted=$(sed -E 's/#.*//; /^\s*$/d' packages.txt | sort)
  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [ -n "$missing" ] || return 0
  echo "Installing:" $missing
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# configure PRESET [-DNAME=VALUE]: runs CMake unless the preset's folder is already set up that way.
configure() {
  local folder=build/$1 setting=${2:-}
  setting=${setting#-D}
  if [ -f "$folder/build.ninja" ] &&
    { [ -z "$setting" ] || grep -qx "${setting/=/:[A-Z]*=}" "$folder/CMakeCache.txt"; }; then
    return 0
  fi
  cmake --preset "$@" --log-level=WARNING
}

# What the stand-ins for adb, the emulator and the manager share. The devices lie in the folder that VX_DEVICES names
# (see docs/devices.md); without that variable there are none.
#
#   connected/SERIAL    one device, as key=value lines
#   avd/                the virtual devices: NAME.ini and NAME.avd/config.ini
#   journal             what was done to them, a line for each event
set -euo pipefail
shopt -s nullglob

bench=${VX_DEVICES:-/nonexistent}

fail() {
  echo "Error: $*"
  exit 1
}

# property FILE KEY
property() {
  sed -n "s/^$2=//p" "$1"
}

record() {
  echo "$*" >>"$bench/journal"
}

#!/usr/bin/env bash
# Two games on two machines of their own, joined by one virtual cable, meet in the Wi-Fi lobby, chat, set up a game
# and play it through, each by its own touches and keys.
#
#     tests/scripts/wifi-match.sh build/bin/drive
#
# Each game runs in a network namespace that this script makes, so nothing is sent on the machine's own network. Where
# namespaces are not allowed, it says that it was skipped and succeeds.
set -uo pipefail

drive=$(realpath "${1:?usage: wifi-match.sh DRIVE}")
here=$(realpath "$0")

skip() {
    echo "skipped: $1"
    exit 0
}

if [[ ${2:-} != --inside ]]; then
    command -v ip >/dev/null || skip "the ip tool is missing"
    unshare -rn true 2>/dev/null || skip "network namespaces are not allowed here"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    unshare -rn bash "$here" "$drive" --inside "$work"
    exit $?
fi

# Inside the host's namespace, in which this script is the owner of the network.
work=$3
set -e

cat >"$work/host.drive" <<'EOF'
until screen P2P_LOBBY_SCREEN2 1200
until window PlayerNameDialog 600
frames 30
repeat 16
key BackSpace press
end
type Alice
taptext Continue
until window none 600
until texture btn_ico_okay 1200
# The user list names both once the other game has come.
until text "Alice\nBob" 3600
tap 300 417
type Hello Bob
key Return press
expect line "Alice: Hello Bob"
until line "Bob: Hi Alice" 3600
taptext Host
# The other player has taken the second slot.
until text Bob 3600
# The button, by its place: once the other player is ready, its row says "Ready" too.
tap 803 237
until screen P2PLevelScreen 3600
until window ReadyDialog 600
frames 40
taptext Ready
until window none 3600
bot strong
# The right-hand player has to return, so the left has struck; then the other way round; and then a point is over
# and the next serve comes up.
until state gameState == 3 3600
until state gameState == 2 3600
until state gameState < 2 3600
state
EOF

cat >"$work/guest.drive" <<'EOF'
until screen P2P_LOBBY_SCREEN2 1200
until window PlayerNameDialog 600
frames 30
repeat 16
key BackSpace press
end
type Bob
taptext Continue
until window none 600
until line "Alice: Hello Bob" 3600
tap 300 417
type Hi Alice
taptext SEND
expect line "Bob: Hi Alice"
# The host's row in the server list.
until text Alice 3600
taptext Alice
taptext Join
until text Disconnect 3600
taptext Ready
until screen P2PLevelScreen 3600
until window ReadyDialog 600
frames 40
taptext Ready
until window none 3600
bot strong
# Only the host keeps the rally's state and the clock; here the ball follows the host's, and this game plays on until
# the host has seen enough.
until state ball.vx > 0 3600
until state ball.vx < 0 3600
state
until exited 36000
EOF

ip link set lo up
ip link add wifiA type veth peer name wifiB

# The guest: a namespace of its own, which gets the cable's other end before its game starts.
unshare -n bash -c '
    until ip link show wifiB >/dev/null 2>&1; do sleep 0.05; done
    ip link set lo up
    ip addr add 10.77.0.2/24 dev wifiB
    ip link set wifiB up
    ip route add 224.0.0.0/4 dev wifiB
    exec "$0" --network --realtime --seed 2 --interface wifiB --start lobby "$1"
' "$drive" "$work/guest.drive" >"$work/guest.log" 2>&1 &
guest=$!
# Until unshare has run, the guest is still in this namespace.
while [[ $(readlink "/proc/$guest/ns/net") == $(readlink /proc/self/ns/net) ]]; do sleep 0.05; done
ip link set wifiB netns "$guest"

ip addr add 10.77.0.1/24 dev wifiA
ip link set wifiA up
ip route add 224.0.0.0/4 dev wifiA
"$drive" --network --realtime --seed 1 --interface wifiA --start lobby "$work/host.drive" >"$work/host.log" 2>&1 &
host=$!

# The host judges the match. The guest plays on until it is done, unless it fails first.
set +e
wait -n -p finished "$host" "$guest"
status=$?
if [[ $finished == "$host" ]]; then
    kill "$guest" 2>/dev/null
    wait "$guest"
else
    ((status)) || status=1
    echo "the guest ended before the host"
    kill "$host" 2>/dev/null
    wait "$host"
fi
for side in host guest; do
    echo "--- $side"
    tail -n 20 "$work/$side.log"
done
exit $status

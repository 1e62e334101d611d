#!/usr/bin/env bash
# The release game in a window, measured over its screen changes and a minute on the quest board.
#
#   bench/window_screens.sh DISPLAY_NUMBER [GAME] [BOT_SECONDS]
#   e.g. bench/window_screens.sh 21
#
# Starts Xvfb on :DISPLAY_NUMBER (a 1920x1920 screen), then runs the game twice with the frame
# report on (SNORVY_FRAME_REPORT=1), each time in a fresh documents folder:
#   1. a new player with the autotest bot (-autoTestingMode yes) playing, until the title, the
#      quest board, a fight and a game over have all been on screen and at least ten screen
#      changes are done, or BOT_SECONDS (default 480) have passed; the resident memory is read
#      during the fights;
#   2. the same player again, without the bot, by taps at the buttons' places: from the title to
#      the quest board, where it stays 60 s (its resident memory read there), then to the
#      wardrobe, the prize machine, back to the board and to the title.
# Prints every frame over 20 ms with its screen, the longest frame around each screen change,
# the slow frames on the board and their spacing, VmRSS/VmHWM in a fight and on the board, and
# the launch time to the first screen fully shown (nothing covering it, every picture on it at
# its final size). Logs stay in the work folder it names. Needs Xvfb, xdotool and python3.
set -uo pipefail

if [ $# -lt 1 ]; then
  sed -n '2,/^set -uo/p' "$0" | sed '$d; s/^# \{0,1\}//'
  exit 2
fi
display=":${1#:}"
game=${2:-build/release/game/snorvy}
bot_seconds=${3:-480}
board_seconds=60
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "window_screens: needs $tool" >&2; exit 2; }
done
[ -x "$game" ] || { echo "window_screens: no game at $game (build the release game first)" >&2; exit 2; }

work=$(mktemp -d /tmp/snorvy-screens.XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1920x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
if ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "window_screens: Xvfb could not start on $display (in use?)" >&2
  exit 2
fi

# The screen the frame report last named.
screen_now() { grep -o 'screen [^ ]*' "$1" 2>/dev/null | tail -1 | cut -d' ' -f2; }
# "VmRSS VmHWM" in MB.
memory() { awk '/^VmRSS/{r=$2} /^VmHWM/{h=$2} END{printf "%.0f %.0f", r/1024, h/1024}' "/proc/$1/status" 2>/dev/null; }
# The game's window: its top-left corner on the screen.
window_origin() {
  local id
  id=$(xdotool search --name '^Snorvy Quest$' 2>/dev/null | head -1)
  [ -n "$id" ] && xdotool getwindowgeometry "$id" | awk '/Position/{split($2,p,","); print p[1], p[2]}'
}
# A tap at (x, y) of the 540 x 960 window.
tap() {
  local origin
  origin=$(window_origin)
  [ -n "$origin" ] || return 1
  set -- $origin "$1" "$2"
  xdotool mousemove $(($1 + $3)) $(($2 + $4)) click 1
}
launch() { # log docs [flags...]
  local log=$1 docs=$2
  shift 2
  date +%s.%N >"$log.start"
  SNORVY_FRAME_REPORT=1 "$game" --documents-dir "$docs" "$@" >"$log" 2>&1 &
  game_pid=$!
}
stop_game() {
  kill -TERM "$game_pid" 2>/dev/null
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
}
wait_for_first_screen() { # log
  for _ in $(seq 300); do grep -q 'first screen fully shown' "$1" && return 0; sleep 0.1; done
  return 1
}

docs=$work/docs
mkdir -p "$docs"

echo "== 1. a new player, the autotest bot playing (up to ${bot_seconds} s)"
launch "$work/bot.log" "$docs" -autoTestingMode yes
wait_for_first_screen "$work/bot.log"
: >"$work/fight.mem"
start=$SECONDS
while [ $((SECONDS - start)) -lt "$bot_seconds" ] && kill -0 "$game_pid" 2>/dev/null; do
  sleep 1
  case "$(screen_now "$work/bot.log")" in
  GameViewPanel*) echo "$(memory "$game_pid")" >>"$work/fight.mem" ;;
  esac
  python3 - "$work/bot.log" <<'EOF' && break
import re, sys
names = re.findall(r"screen (\S+) \(was", open(sys.argv[1], errors="replace").read())
seen = "+".join(names).split("+")
needed = ["FitoutPanel", "QuestPanel", "GameViewPanel", "GameOverPanel"]
sys.exit(0 if len(names) > 10 and all(n in seen for n in needed) else 1)
EOF
done
echo "   played $((SECONDS - start)) s"
stop_game

echo "== 2. the same player again: title, the quest board for ${board_seconds} s, wardrobe, prize machine"
launch "$work/board.log" "$docs"
wait_for_first_screen "$work/board.log"
sleep 1
# The title's Play button.
for _ in 1 2 3; do
  tap 270 682
  sleep 2
  case "$(screen_now "$work/board.log")" in QuestPanel) break ;; esac
done
if [ "$(screen_now "$work/board.log")" != QuestPanel ]; then
  echo "   (the quest board did not come up: on $(screen_now "$work/board.log"))"
fi
grep -o 'at [0-9.]* s: screen QuestPanel ' "$work/board.log" | tail -1 | cut -d' ' -f2 >"$work/board.since"
: >"$work/board.mem"
for _ in $(seq $((board_seconds / 5))); do
  sleep 5
  echo "$(memory "$game_pid")" >>"$work/board.mem"
done
# The wardrobe, its prize machine, whose close goes back to the board, and the title.
for place in "312 882" "230 870" "497 58" "497 58"; do
  tap $place
  sleep 2.5
done
stop_game

python3 - "$work" <<'EOF'
import os, re, sys

work = sys.argv[1]
slow_re = re.compile(r"frame (\d+) at ([\d.]+) s took ([\d.]+) ms \(([^)]*)\) on (\S+)")
change_re = re.compile(r"frame (\d+) at ([\d.]+) s: screen (\S+) \(was (\S+)\)")
shown_re = re.compile(r"first screen fully shown: frame (\d+) at ([\d.]+) s \(unix time ([\d.]+)\) on (\S+)")

def parse(name):
    slow, changes, shown = [], [], None
    for line in open(os.path.join(work, name), errors="replace"):
        if m := slow_re.search(line):
            slow.append((int(m[1]), float(m[2]), float(m[3]), m[4], m[5]))
        elif m := change_re.search(line):
            changes.append((int(m[1]), float(m[2]), m[3], m[4]))
        elif m := shown_re.search(line):
            shown = (int(m[1]), float(m[2]), float(m[3]), m[4])
    start = float(open(os.path.join(work, name + ".start")).read())
    return slow, changes, shown, start

def memory(name):
    rows = [tuple(map(int, l.split())) for l in open(os.path.join(work, name)) if len(l.split()) == 2]
    if not rows:
        return "not measured"
    return "VmRSS %d-%d MB (last %d), VmHWM %d MB" % (
        min(r[0] for r in rows), max(r[0] for r in rows), rows[-1][0], max(r[1] for r in rows))

for name, title in (("bot.log", "new player, bot"), ("board.log", "returning player, board")):
    slow, changes, shown, start = parse(name)
    print(f"\n-- {title}: frames over 20 ms")
    for frame, at, ms, detail, screen in slow:
        print(f"   frame {frame:6d} at {at:8.3f} s  {ms:6.1f} ms  on {screen}  ({detail})")
    if not slow:
        print("   none")
    print(f"-- {title}: screen changes, the longest frame from two frames before to a second after")
    for i, (frame, at, screen, was) in enumerate(changes):
        upto = frame + 60
        if i + 1 < len(changes):
            upto = min(upto, changes[i + 1][0] - 3)
        inside = [s for s in slow if frame - 2 <= s[0] <= upto]
        longest = max(inside, key=lambda s: s[2]) if inside else None
        text = f"{longest[2]:.1f} ms (frame {longest[0]})" if longest else "every frame under 20 ms"
        print(f"   {at:8.3f} s  {was} -> {screen}: {text}")
    print(f"   {len(changes)} screen changes")
    if shown:
        print(f"-- {title}: first screen ({shown[3]}) fully shown {shown[2] - start:.3f} s after launch"
              f" (frame {shown[0]}, {shown[1]:.3f} s after the window opened)")
    else:
        print(f"-- {title}: the first screen was never fully shown")

slow, changes, _, _ = parse("board.log")
since = open(os.path.join(work, "board.since")).read().strip()
print("\n-- the quest board: slow frames in the minute there")
if since:
    stay = (float(since) + 1.0, float(since) + 60.0)
    board = [s for s in slow if stay[0] < s[1] < stay[1] and s[4] == "QuestPanel"]
    for s in board:
        print(f"   {s[1]:8.3f} s  {s[2]:6.1f} ms  ({s[3]})")
    gaps = [round(b[1] - a[1], 1) for a, b in zip(board, board[1:])]
    print(f"   {len(board)} slow frames; gaps between them (s): {gaps if gaps else 'none'}")
    big = [s for s in board if s[2] > 40]
    if len(big) >= 3:
        big_gaps = [b[1] - a[1] for a, b in zip(big, big[1:])]
        mean = sum(big_gaps) / len(big_gaps)
        regular = all(abs(g - mean) < 0.25 * mean for g in big_gaps)
        print(f"   {len(big)} over 40 ms, every {mean:.1f} s on average" + (" (periodic)" if regular else ""))
else:
    print("   the board was not reached")

print("\n-- resident memory")
print("   in a fight:      " + memory("fight.mem"))
print("   on the board:    " + memory("board.mem"))
print(f"\n(logs in {work})")
EOF

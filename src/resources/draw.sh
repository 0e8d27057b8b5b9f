#!/bin/sh
# Draws every picture of this folder with ImageMagick, in the sixteen colours
# of the classic desktop. Run it by hand after changing a drawing:
#   sh src/resources/draw.sh
# The build only copies and compiles what this script wrote.
set -eu
cd "$(dirname "$0")"
mkdir -p icons toolbar cursors applets pictures

K='#000000' MA='#800000' GR='#008000' OL='#808000' NV='#000080' PU='#800080' TE='#008080' SI='#C0C0C0'
GY='#808080' RD='#FF0000' LI='#00FF00' YE='#FFFF00' BL='#0000FF' FU='#FF00FF' AQ='#00FFFF' WH='#FFFFFF'

# Each helper prints drawing commands; a picture joins them and draws them at once.
R() { echo "fill $5 stroke none rectangle $1,$2 $3,$4"; }   # filled box
B() { echo "fill $5 stroke $K rectangle $1,$2 $3,$4"; }     # box with a black outline
L() { echo "fill none stroke $5 line $1,$2 $3,$4"; }        # line one pixel wide
D() { echo "fill $3 stroke none point $1,$2"; }             # one pixel
P() { c=$1; shift; echo "fill $c stroke none polygon $*"; }
PO() { c=$1; shift; echo "fill $c stroke $K polygon $*"; }  # polygon with a black outline
C() { echo "fill $4 stroke ${5:-none} circle $1,$2 $(($1 + $3)),$2"; }
E() { echo "fill $5 stroke ${6:-none} ellipse $1,$2 $3,$4 0,360"; }
ARC() { echo "fill none stroke $7 ellipse $1,$2 $3,$4 $5,$6"; }
# One row of pixels per argument, from the top: K black, R red, W white, "." clear.
pixels() {
    printf '%s\n' "$@" | awk -v K=$K -v R=$RD -v W=$WH '{
        for (x = 1; x <= length($0); x++) {
            c = substr($0, x, 1)
            if (c == "K") col = K; else if (c == "R") col = R; else if (c == "W") col = W; else continue
            printf "fill %s stroke none point %d,%d\n", col, x - 1, NR - 1
        }
    }'
}

# White light from the top left, grey shade at the bottom right.
raised() {
    L "$1" "$2" "$(($3 - 1))" "$2" $WH; L "$1" "$2" "$1" "$(($4 - 1))" $WH
    L "$3" "$2" "$3" "$4" $GY; L "$1" "$4" "$3" "$4" $GY
}
sunken() {
    L "$1" "$2" "$3" "$2" $GY; L "$1" "$2" "$1" "$4" $GY
    L "$(($1 + 1))" "$4" "$3" "$4" $WH; L "$3" "$(($2 + 1))" "$3" "$4" $WH
}

# picture SIZE FILE COMMANDS...: square, on a transparent background, with no
# antialiasing, so that only the sixteen colours appear.
picture() {
    n=$1 out=$2
    shift 2
    convert -size "${n}x${n}" xc:none +antialias -draw "$*" -strip "PNG32:$out"
}
icon() { picture 32 "$@"; }

# A monitor whose casing spans x0,y0 to x1,y1, with its screen in colour s.
monitor() {
    B "$1" "$2" "$3" "$4" $SI
    raised "$(($1 + 1))" "$(($2 + 1))" "$(($3 - 1))" "$(($4 - 1))"
    R "$(($1 + 3))" "$(($2 + 3))" "$(($3 - 3))" "$(($4 - 4))" "$5"
    sunken "$(($1 + 2))" "$(($2 + 2))" "$(($3 - 2))" "$(($4 - 3))"
}
# The monitor's neck and foot, centred on x, from y down.
stand() {
    R "$(($1 - 2))" "$2" "$(($1 + 2))" "$2" $GY
    B "$(($1 - 6))" "$(($2 + 1))" "$(($1 + 6))" "$(($2 + 3))" $SI
    L "$(($1 - 5))" "$(($2 + 2))" "$(($1 + 5))" "$(($2 + 2))" $WH
}
# A flat desktop case from x0,y0 to x1,y1 with a drive slot and a lamp.
desktop_case() {
    B "$1" "$2" "$3" "$4" $SI
    raised "$(($1 + 1))" "$(($2 + 1))" "$(($3 - 1))" "$(($4 - 1))"
    L "$(($3 - 10))" "$(($2 + 3))" "$(($3 - 3))" "$(($2 + 3))" $K
    D "$(($1 + 3))" "$(($4 - 2))" $LI
}
# A keyboard in perspective, its front edge at y.
keyboard() {
    PO $SI "$(($1 + 3)),$(($2 - 5)) $(($3 - 3)),$(($2 - 5)) $3,$2 $1,$2"
    for x in $(seq $(($1 + 4)) 3 $(($3 - 5))); do
        R "$x" "$(($2 - 3))" "$(($x + 1))" "$(($2 - 3))" $GY
        R "$(($x - 1))" "$(($2 - 1))" "$x" "$(($2 - 1))" $GY
    done
}
# A yellow folder from x0,y0 to x1,y1, its tab above the top left.
folder() {
    B "$(($1 + 1))" "$(($2 - 3))" "$(($1 + 9))" "$2" $YE
    B "$1" "$2" "$3" "$4" $YE
    L "$(($1 + 1))" "$(($2 + 1))" "$(($3 - 1))" "$(($2 + 1))" $WH
    L "$(($1 + 1))" "$(($4 - 1))" "$(($3 - 1))" "$(($4 - 1))" $OL
    L "$(($3 - 1))" "$(($2 + 2))" "$(($3 - 1))" "$(($4 - 1))" $OL
}
# A box in perspective: front face x0,y0 to x1,y1, receding d pixels up and right.
box3d() {
    PO "$5" "$1,$2 $(($1 + $6)),$(($2 - $6)) $(($3 + $6)),$(($2 - $6)) $3,$2"
    PO "$7" "$3,$2 $(($3 + $6)),$(($2 - $6)) $(($3 + $6)),$(($4 - $6)) $3,$4"
    B "$1" "$2" "$3" "$4" "$8"
}
# The four-colour flag in tiny form, its top left at x,y, each pane 2 x 2.
tinyflag() {
    R "$1" "$2" "$(($1 + 1))" "$(($2 + 1))" $RD
    R "$(($1 + 3))" "$(($2 - 1))" "$(($1 + 4))" "$2" $LI
    R "$1" "$(($2 + 3))" "$(($1 + 1))" "$(($2 + 4))" $BL
    R "$(($1 + 3))" "$(($2 + 2))" "$(($1 + 4))" "$(($2 + 3))" $YE
}

# The waving window flag. The 32 pixel flag follows a wave drawn large and
# brought down to size; the smaller ones are placed pixel by pixel, as the
# wave does not survive there.
flag_panes() {
    awk -v S="$1" -v part="$2" '
    function X(u) { return S * (1.5 + 29 * u) / 32 }
    function Y(u, v) { return S * (5.5 + 20 * v * (1 - 0.12 * u) + 1.2 * u - 2.2 * sin(6.2832 * 0.8 * u)) / 32 }
    function pane(u0, u1, v0, v1,   i, u, s) {
        s = "polygon"
        for (i = 0; i <= 16; i++) { u = u0 + (u1 - u0) * i / 16; s = s sprintf(" %.2f,%.2f", X(u), Y(u, v0)) }
        for (i = 16; i >= 0; i--) { u = u0 + (u1 - u0) * i / 16; s = s sprintf(" %.2f,%.2f", X(u), Y(u, v1)) }
        return s
    }
    BEGIN {
        if (part == "red") print pane(0.30, 0.635, 0.00, 0.47) " " pane(0.16, 0.25, 0.04, 0.43) " " pane(0.04, 0.10, 0.10, 0.37)
        if (part == "green") print pane(0.665, 1.00, 0.00, 0.47)
        if (part == "blue") print pane(0.30, 0.635, 0.53, 1.00) " " pane(0.16, 0.25, 0.57, 0.96) " " pane(0.04, 0.10, 0.63, 0.90)
        if (part == "yellow") print pane(0.665, 1.00, 0.53, 1.00)
    }'
}
# flag_large SIDE OUTLINE FILE: the flag on a transparent ground.
flag_large() {
    convert -size "$1x$1" xc:none -stroke $K -strokewidth "$2" \
        -fill $RD -draw "$(flag_panes "$1" red)" -fill $LI -draw "$(flag_panes "$1" green)" \
        -fill $BL -draw "$(flag_panes "$1" blue)" -fill $YE -draw "$(flag_panes "$1" yellow)" "$3"
}

palette=$(mktemp --suffix=.png)
large=$(mktemp --suffix=.png)
trap 'rm -f "$palette" "$large"' EXIT
convert -size 16x1 xc:none +antialias -draw "$(
    x=0
    for c in $K $MA $GR $OL $NV $PU $TE $SI $GY $RD $LI $YE $BL $FU $AQ $WH; do D $x 0 "$c"; x=$((x + 1)); done
)" "PNG24:$palette"

# Brings a large drawing down to N pixels: each pixel is opaque or clear and
# takes the nearest of the sixteen colours.
shrink() {
    convert "$1" -filter box -resize "$2x$2" \( +clone -alpha extract -threshold 45% \) \
        \( -clone 0 -alpha off +dither -remap "$palette" \) -delete 0 +swap \
        -compose CopyOpacity -composite -strip "PNG32:$3"
}

flag_large 256 8 "$large"
shrink "$large" 32 icons/flag.png

# Each pane as columns that climb to the right.
picture 22 icons/flag-22.png \
    "$(R 1 7 1 10 $RD) $(R 3 6 4 11 $RD) $(R 6 5 7 11 $RD) $(R 8 4 12 10 $RD) $(R 14 3 16 9 $LI) $(R 17 2 20 8 $LI)" \
    "$(R 1 14 1 17 $BL) $(R 3 13 4 18 $BL) $(R 6 13 7 19 $BL) $(R 8 12 12 18 $BL) $(R 14 11 16 17 $YE) $(R 17 10 20 16 $YE)"
picture 16 icons/flag-16.png \
    "$(R 1 4 1 7 $RD) $(R 3 3 4 8 $RD) $(R 5 2 8 7 $RD) $(R 10 2 11 7 $LI) $(R 12 1 15 6 $LI)" \
    "$(R 1 11 1 14 $BL) $(R 3 10 4 15 $BL) $(R 5 9 8 14 $BL) $(R 10 9 11 14 $YE) $(R 12 8 15 13 $YE)"
picture 14 icons/flag-14.png \
    "$(R 1 4 1 6 $RD) $(R 3 3 4 7 $RD) $(R 5 2 7 6 $RD) $(R 9 2 10 6 $LI) $(R 11 1 13 5 $LI)" \
    "$(R 1 10 1 12 $BL) $(R 3 9 4 13 $BL) $(R 5 8 7 12 $BL) $(R 9 8 10 12 $YE) $(R 11 7 13 11 $YE)"
picture 12 icons/flag-12.png \
    "$(R 1 2 2 5 $RD) $(R 3 1 5 4 $RD) $(R 7 1 8 4 $LI) $(R 9 0 11 3 $LI)" \
    "$(R 1 7 2 10 $BL) $(R 3 6 5 9 $BL) $(R 7 6 8 9 $YE) $(R 9 5 11 8 $YE)"
picture 10 icons/flag-10.png \
    "$(R 1 1 4 4 $RD) $(R 6 0 9 3 $LI) $(R 1 6 4 9 $BL) $(R 6 5 9 8 $YE)"

# Window icons.
icon icons/sysinfo.png \
    "$(monitor 6 0 25 14 $TE) $(R 13 15 18 15 $GY)" \
    "$(desktop_case 3 16 28 22)" \
    "$(keyboard 1 30 30)"

picture 16 icons/sysinfo-16.png \
    "$(B 3 0 12 7 $SI) $(L 4 1 10 1 $WH) $(L 4 1 4 5 $WH) $(L 11 1 11 6 $GY) $(L 4 6 11 6 $GY) $(R 5 2 10 5 $TE)" \
    "$(R 7 8 8 8 $GY)" \
    "$(B 1 9 14 11 $SI) $(L 9 10 12 10 $K) $(D 3 10 $LI)" \
    "$(PO $SI 2,13 13,13 15,15 0,15) $(for x in 3 5 7 9 11; do D "$x" 14 $GY; done)"

icon icons/harddisk.png \
    "$(box3d 3 14 23 25 $SI 6 $GY $SI)" \
    "$(L 10 9 27 9 $WH) $(L 4 15 22 15 $WH)" \
    "$(L 6 19 16 19 $GY) $(L 6 21 16 21 $GY) $(R 19 21 20 22 $LI)"

icon icons/drives.png \
    "$(box3d 3 21 24 29 $SI 4 $GY $SI) $(L 4 22 23 22 $WH)" \
    "$(L 6 25 17 25 $K) $(R 20 25 22 27 $GY) $(D 6 27 $LI)" \
    "$(E 16 9 13 6 $SI $K) $(ARC 16 9 10 4 200 250 $WH) $(ARC 16 9 10 4 20 70 $AQ)" \
    "$(ARC 16 9 7 3 190 240 $FU) $(ARC 16 9 7 3 10 60 $YE)" \
    "$(E 16 9 3 1 $WH $GY) $(D 16 9 $K)"

icon icons/controlpanel.png \
    "$(folder 2 8 29 27)" \
    "$(B 8 12 23 24 $SI) $(raised 9 13 22 23)" \
    "$(L 12 15 12 21 $K) $(L 15 15 15 21 $K) $(L 18 15 18 21 $K)" \
    "$(B 11 17 13 18 $RD) $(B 14 15 16 16 $BL) $(B 17 19 19 20 $LI)"

icon icons/taskbar.png \
    "$(B 1 3 30 28 $TE) $(R 2 19 29 27 $SI) $(L 2 20 29 20 $WH)" \
    "$(raised 3 22 12 26) $(L 3 27 13 27 $K) $(L 13 22 13 27 $K)" \
    "$(D 5 23 $RD) $(D 6 23 $LI) $(D 5 24 $BL) $(D 6 24 $YE) $(L 8 24 11 24 $K)" \
    "$(sunken 15 22 21 26) $(L 17 24 19 24 $K)" \
    "$(sunken 23 22 28 26) $(L 24 24 26 24 $K)"

icon icons/sheet.png \
    "$(PO $WH 7,2 20,2 25,7 25,29 7,29) $(L 8 30 26 30 $GY) $(L 26 8 26 30 $GY)" \
    "$(for y in 10 13 16 19 22 25; do L 8 "$y" 24 "$y" $AQ; done)" \
    "$(L 11 3 11 28 $RD)" \
    "$(PO $SI 20,2 20,7 25,7)"

icon icons/monitor.png \
    "$(monitor 2 2 29 22 $TE)" \
    "$(R 5 5 8 18 $RD) $(R 9 5 12 18 $LI) $(R 13 5 16 18 $BL) $(R 17 5 20 18 $YE) $(R 21 5 23 18 $FU) $(R 24 5 26 18 $AQ)" \
    "$(stand 16 23)"

icon icons/folders.png \
    "$(folder 10 6 29 20)" \
    "$(folder 2 13 23 29)" \
    "$(R 5 17 20 26 $YE) $(B 7 17 15 25 $SI)" \
    "$(R 8 18 14 24 $SI) $(tinyflag 9 20)"

# A light bulb (a tip) above the registry's blue cubes.
cube() {
    PO $AQ "$1,$(($2 + 2)) $(($1 + 2)),$2 $(($1 + 8)),$2 $(($1 + 6)),$(($2 + 2))"
    PO $NV "$(($1 + 6)),$(($2 + 2)) $(($1 + 8)),$2 $(($1 + 8)),$(($2 + 6)) $(($1 + 6)),$(($2 + 8))"
    B "$1" "$(($2 + 2))" "$(($1 + 6))" "$(($2 + 8))" $BL
}
icon icons/tip.png \
    "$(C 11 10 8 $YE $K) $(D 7 7 $WH) $(D 8 6 $WH) $(D 7 8 $WH) $(D 9 5 $WH)" \
    "$(PO $YE 7,16 15,16 14,19 8,19)" \
    "$(B 8 19 14 24 $GY) $(L 9 21 13 21 $SI) $(L 9 23 13 23 $SI) $(R 10 25 12 26 $K)" \
    "$(cube 21 14) $(cube 16 22) $(cube 24 22)"

icon icons/alarmclock.png \
    "$(C 7 6 4 $RD $K) $(C 24 6 4 $RD $K) $(R 14 1 17 2 $K) $(L 15 3 15 6 $K) $(L 16 3 16 6 $K)" \
    "$(L 9 25 5 30 $K) $(L 10 26 6 30 $K) $(L 22 25 26 30 $K) $(L 21 26 25 30 $K)" \
    "$(C 16 17 11 $RD $K) $(ARC 16 17 9 9 190 250 $WH)" \
    "$(C 16 17 7 $WH $K)" \
    "$(D 16 11 $K) $(D 16 23 $K) $(D 10 17 $K) $(D 22 17 $K)" \
    "$(L 16 17 16 12 $K) $(L 16 17 20 19 $K) $(D 16 17 $RD)"

# Too small for circles to stay round: placed pixel by pixel.
picture 16 icons/alarmclock-16.png "$(pixels \
    ..KK...KK...KK.. \
    .KRRK..KK..KRRK. \
    KRRRRKKKKKKRRRRK \
    KRRRKKRRRRKKRRRK \
    .KRKRRWWWWRRKRK. \
    ..KKRWWKWWWRKK.. \
    ..KRWWWKWWWWRK.. \
    ..KRWWWKWWWWRK.. \
    ..KRWWWRKWWWRK.. \
    ..KRWWWWWKKWRK.. \
    ..KRWWWWWWWWRK.. \
    ...KRWWWWWWRK... \
    ...KRRWWWWRRK... \
    ...KKKRRRRKKK... \
    ..K...KKKK...K.. \
    .K............K.)"

icon icons/about.png \
    "$(C 16 16 13 $BL $K) $(ARC 16 16 11 11 195 255 $AQ)" \
    "$(R 14 6 17 9 $WH)" \
    "$(R 12 12 17 13 $WH) $(R 14 14 17 23 $WH) $(R 12 24 19 25 $WH)"

# Toolbar images.
icon toolbar/computer.png \
    "$(monitor 1 2 21 17 $TE) $(stand 11 18)" \
    "$(B 23 4 30 28 $SI) $(raised 24 5 29 27) $(L 25 8 28 8 $K) $(L 25 11 28 11 $K) $(D 25 25 $LI)" \
    "$(keyboard 0 29 22)"

icon toolbar/desk.png \
    "$(PO $OL 2,17 24,17 30,21 8,21) $(L 4 18 24 18 $YE)" \
    "$(B 8 21 30 23 $MA) $(B 9 24 11 30 $MA) $(B 20 24 29 30 $MA)" \
    "$(L 21 27 28 27 $K) $(D 24 25 $YE) $(D 24 29 $YE)" \
    "$(B 2 15 9 16 $GY) $(L 5 14 8 8 $K) $(L 6 14 9 8 $K) $(L 8 8 13 4 $K) $(L 9 8 14 4 $K)" \
    "$(PO $GR 11,3 15,1 20,6 15,10) $(R 16 8 17 9 $YE) $(D 18 11 $YE) $(D 20 13 $YE) $(D 15 12 $YE)"

icon toolbar/menu.png \
    "$(B 1 3 16 29 $SI) $(raised 2 4 15 28)" \
    "$(for y in 7 11 19 23 27; do R 4 "$((y - 1))" 5 "$y" $YE; L 7 "$y" 12 "$y" $K; done)" \
    "$(R 3 13 14 17 $NV) $(R 4 14 5 15 $YE) $(L 7 15 11 15 $WH) $(P $WH 13,13 15,15 13,17)" \
    "$(B 15 12 30 28 $SI) $(raised 16 13 29 27)" \
    "$(for y in 16 20 24; do R 18 "$((y - 1))" 19 "$y" $YE; L 21 "$y" 27 "$y" $K; done)"

icon toolbar/binoculars.png \
    "$(B 6 4 11 10 $GY) $(B 20 4 25 10 $GY)" \
    "$(B 3 10 13 25 $K) $(B 18 10 28 25 $K) $(L 5 12 5 23 $GY) $(L 20 12 20 23 $GY)" \
    "$(B 13 12 18 17 $GY) $(L 14 13 17 13 $SI)" \
    "$(E 8 26 5 3 $AQ $K) $(E 23 26 5 3 $AQ $K) $(D 6 25 $WH) $(D 21 25 $WH)"

icon toolbar/question.png \
    "$(PO $WH 7,19 4,29 15,21)" \
    "$(E 16 12 14 10 $WH $K) $(P $WH 8,20 6,26 13,21)" \
    "$(R 13 5 18 6 $BL) $(R 11 7 13 9 $BL) $(R 18 7 20 10 $BL) $(R 16 11 19 12 $BL) $(R 15 13 17 14 $BL) $(R 15 16 17 18 $BL)"

icon toolbar/exit.png \
    "$(C 16 16 14 $RD $K) $(ARC 16 16 12 12 200 250 $WH)" \
    "stroke-width 4 $(L 10 10 22 22 $WH) $(L 22 10 10 22 $WH)"

# The pointing-hand cursor. Its hot spot is 13,5: the tip of the index finger.
icon cursors/hand.png \
    "$(PO $WH 12,5 13,4 14,4 15,5 15,12 16,11 17,11 18,12 19,12 20,12 21,13 22,13 23,13 24,14 24,22 22,25 22,28 14,28 14,26 9,21 7,18 7,16 8,15 9,15 12,18)" \
    "$(L 18 13 18 16 $K) $(L 21 14 21 16 $K) $(L 15 12 15 16 $K)"

# Control Panel applets, in the order of the Control Panel window.
star() { PO $YE "$1,$(($2 - 4)) $(($1 + 1)),$(($2 - 1)) $(($1 + 4)),$2 $(($1 + 1)),$(($2 + 1)) $1,$(($2 + 4)) $(($1 - 1)),$(($2 + 1)) $(($1 - 4)),$2 $(($1 - 1)),$(($2 - 1))"; }
cd_disc() {
    C "$1" "$2" "$3" $SI $K
    ARC "$1" "$2" "$(($3 - 2))" "$(($3 - 2))" 200 250 $WH
    ARC "$1" "$2" "$(($3 - 2))" "$(($3 - 2))" 20 70 $AQ
    ARC "$1" "$2" "$(($3 - 4))" "$(($3 - 4))" 20 70 $FU
    C "$1" "$2" 2 $WH $GY
}
speaker_cone() {
    B "$1" "$(($2 + 4))" "$(($1 + 4))" "$(($2 + 10))" $GY
    PO $SI "$(($1 + 4)),$(($2 + 4)) $(($1 + 10)),$2 $(($1 + 10)),$(($2 + 14)) $(($1 + 4)),$(($2 + 10))"
}

icon applets/0.png \
    "$(B 1 7 3 27 $SI) $(B 3 10 28 22 $GR)" \
    "$(for x in 6 8 10 12 14 16 18 20 22; do R "$x" 23 "$x" 25 $YE; done) $(L 5 25 23 25 $OL)" \
    "$(B 7 13 12 18 $K) $(B 15 13 21 18 $K) $(L 4 20 27 20 $LI) $(D 24 13 $RD) $(D 25 15 $YE)" \
    "$(star 25 5)"

icon applets/1.png \
    "$(box3d 3 15 19 29 $YE 5 $OL $OL) $(L 4 16 18 16 $YE)" \
    "$(B 13 1 26 14 $NV) $(R 16 2 23 6 $WH) $(L 17 3 22 3 $GY) $(L 17 5 21 5 $GY) $(B 16 10 22 14 $SI) $(R 18 11 19 13 $NV)"

icon applets/2.png \
    "$(B 2 4 22 26 $WH) $(R 3 5 21 8 $RD) $(L 7 2 7 6 $K) $(L 17 2 17 6 $K)" \
    "$(for y in 11 14 17 20 23; do for x in 5 8 11 14 17; do R "$x" "$y" "$(($x + 1))" "$y" $GY; done; done)" \
    "$(C 22 22 8 $WH $K) $(D 22 16 $K) $(D 22 28 $K) $(D 16 22 $K) $(D 28 22 $K)" \
    "$(L 22 22 22 17 $K) $(L 22 22 26 22 $K) $(D 22 22 $RD)"

icon applets/3.png \
    "$(monitor 2 1 29 22 $TE)" \
    "$(B 8 6 19 14 $WH) $(R 9 7 18 8 $NV) $(B 14 10 23 17 $SI) $(R 15 11 22 12 $NV)" \
    "$(stand 16 23)"

icon applets/4.png \
    "$(C 16 16 13 $BL $K)" \
    "$(P $LI 9,7 14,6 15,9 12,12 13,16 10,19 8,14 6,12) $(P $LI 18,14 24,13 26,18 22,25 19,22 20,18)" \
    "$(ARC 16 16 6 13 0 360 $AQ) $(L 16 4 16 28 $AQ) $(L 4 16 28 16 $AQ) $(L 6 10 26 10 $AQ) $(L 6 22 26 22 $AQ)" \
    "$(C 16 16 13 none $K)"

icon applets/5.png \
    "$(PO $GY 6,21 26,21 30,28 2,28) $(L 6 22 26 22 $SI) $(R 2 29 30 29 $K)" \
    "$(R 15 9 17 22 $K) $(E 16 22 4 1 $GY $K)" \
    "$(C 16 6 4 $RD $K) $(D 14 4 $WH) $(D 15 4 $WH)" \
    "$(E 24 24 2 1 $RD $K)"

keyrow() { # x y count: one row of keys
    i=0
    while [ $i -lt "$3" ]; do
        x=$(($1 + 3 * i))
        R "$x" "$2" "$(($x + 1))" "$(($2 + 1))" $WH
        L "$x" "$(($2 + 2))" "$(($x + 1))" "$(($2 + 2))" $GY
        i=$((i + 1))
    done
}
icon applets/6.png \
    "$(PO $SI 5,9 26,9 31,24 0,24) $(B 0 24 31 27 $GY)" \
    "$(keyrow 6 10 7) $(keyrow 5 13 8) $(keyrow 3 16 9) $(R 9 20 21 21 $WH) $(L 9 22 21 22 $GY)"

icon applets/7.png \
    "$(box3d 3 20 25 28 $SI 4 $GY $SI) $(L 4 21 24 21 $WH)" \
    "$(R 6 24 7 24 $LI) $(R 9 24 10 24 $LI) $(R 12 24 13 24 $RD) $(R 15 24 16 24 $YE)" \
    "$(PO $K 5,10 9,6 22,6 26,10 26,13 22,13 21,10 10,10 9,13 5,13) $(L 9 7 21 7 $GY)" \
    "$(PO $GY 10,11 21,11 23,16 8,16)"

icon applets/8.png \
    "$(L 16 9 16 5 $K) $(L 16 5 19 2 $K) $(L 19 2 25 2 $K)" \
    "$(E 16 19 8 10 $WH $K) $(ARC 16 19 6 8 20 120 $SI)" \
    "$(L 16 9 16 15 $K) $(L 9 15 23 15 $K) $(R 10 12 14 14 $SI)"

icon applets/9.png \
    "$(B 2 4 13 29 $SI) $(raised 3 5 12 28) $(C 7 21 4 $GY $K) $(C 7 21 1 $K) $(C 7 10 2 $GY $K)" \
    "$(cd_disc 22 21 8)" \
    "$(R 24 1 25 10 $K) $(L 25 1 29 3 $K) $(L 25 2 29 4 $K) $(E 22 10 2 1 $K $K)"

small_pc() {
    B "$1" "$2" "$(($1 + 11))" "$(($2 + 9))" $SI
    R "$(($1 + 2))" "$(($2 + 2))" "$(($1 + 9))" "$(($2 + 6))" $TE
    B "$(($1 + 2))" "$(($2 + 10))" "$(($1 + 9))" "$(($2 + 11))" $SI
}
icon applets/10.png \
    "$(L 7 14 7 29 $K) $(L 7 29 24 29 $K) $(L 24 26 24 29 $K) $(L 7 20 14 20 $K)" \
    "$(small_pc 1 1) $(small_pc 18 14)" \
    "$(C 19 6 5 $BL $K) $(L 14 6 24 6 $AQ) $(L 19 1 19 11 $AQ) $(C 19 6 5 none $K)"

icon applets/11.png \
    "$(B 3 18 15 29 $YE) $(L 4 19 14 19 $WH) $(R 8 22 10 25 $K)" \
    "$(ARC 9 17 4 6 180 360 $K) $(ARC 9 17 3 5 180 360 $GY)" \
    "$(C 20 9 6 $YE $K) $(C 20 9 2 $SI $K)" \
    "$(B 17 14 19 29 $YE) $(B 19 21 23 23 $YE) $(B 19 26 22 28 $YE)"

icon applets/12.png \
    "$(C 15 13 11 $BL $K)" \
    "$(P $LI 8,6 14,4 16,8 13,11 14,16 10,19 7,13 5,10) $(P $LI 17,12 23,10 25,15 21,21 18,18 19,15) $(P $LI 14,22 18,23 16,24)" \
    "$(C 15 13 11 none $K) $(ARC 15 13 13 13 100 260 $GY)" \
    "$(R 14 26 16 27 $GY) $(E 15 29 7 2 $SI $K)"

icon applets/13.png \
    "$(speaker_cone 3 9)" \
    "$(ARC 13 16 5 6 -50 50 $K) $(ARC 13 16 9 10 -50 50 $K) $(ARC 13 16 13 14 -50 50 $K)"

icon applets/14.png \
    "$(monitor 4 0 27 17 $TE) $(R 13 18 18 18 $GY)" \
    "$(box3d 1 22 26 29 $SI 3 $GY $SI) $(L 2 23 25 23 $WH)" \
    "$(L 15 25 23 25 $K) $(L 15 27 23 27 $K) $(D 4 27 $LI)" \
    "$(B 7 3 17 11 $WH) $(R 8 4 16 5 $NV)"

# Screens, 320 x 400 in 256 colours, kept as files beside the program.
font=Liberation-Sans-Bold
screen() {
    out=$1
    shift
    convert "$@" -dither None -colors 256 -strip "PNG8:$out"
}

flag_large 200 5 "$large"
screen pictures/turnon.png -size 320x400 xc:'#0000A8' \
    -font $font -fill $WH -pointsize 46 -gravity north -annotate +0+70 'Windows 98' \
    \( "$large" -trim \) -gravity center -geometry +0+50 -composite

screen pictures/turnoff.png -size 320x400 xc:$K \
    -font $font -fill '#FF8000' -pointsize 22 -gravity center -interline-spacing 10 \
    -annotate +0+0 "It's now safe to turn off
your computer."

sky=$(mktemp --suffix=.png)
trap 'rm -f "$palette" "$large" "$sky"' EXIT
convert -size 320x400 gradient:'#2050B8-#A8D0F8' \
    \( -size 320x400 xc:none -fill '#FFFFFFB0' \
        -draw 'ellipse 60,70 70,18 0,360 ellipse 110,60 50,22 0,360 ellipse 250,120 80,20 0,360' \
        -draw 'ellipse 70,300 90,22 0,360 ellipse 240,330 70,18 0,360 ellipse 180,305 50,16 0,360' \
        -blur 0x10 \) -composite "$sky"
flag_large 160 4 "$large"
screen pictures/shutdown.png "$sky" \
    \( "$large" -trim \) -gravity north -geometry +0+95 -composite \
    -font $font -fill $WH -stroke '#102060' -strokewidth 1 -pointsize 38 -gravity north -annotate +0+215 'Windows 98' \
    -stroke none -fill '#102060' -pointsize 17 -gravity south -annotate +0+50 'Windows is shutting down...'

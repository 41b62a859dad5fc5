#!/usr/bin/python3
"""Draws every sprite of the game into assets/Sprites/.

Run with Debian's Python (it has Pillow):   /usr/bin/python3 tools/gen_art.py
Every random choice comes from a generator seeded by the sprite's own name,
so a rerun writes byte-identical files.  Shapes are drawn at SS times the
final size and shrunk with LANCZOS, which gives cheap antialiasing.
Text (score numbers, the logo) uses our own stroke font below,
so the output never depends on which fonts a machine has.
"""
import json
import math
import os
import random
import sys
import zlib

from PIL import Image, ImageChops, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
SPRITES = os.path.join(ASSETS, "Sprites")

SS = 4                       # supersampling factor
OL = (44, 30, 38)            # the dark outline colour shared by all art
OW = 2.5                     # outline width in final pixels
WHITE = (255, 255, 255)
BLACK = (20, 16, 20)

written = []


# ---------------------------------------------------------------- helpers

def rng_for(name):
    """A random generator seeded from a name, stable across runs and machines."""
    return random.Random(zlib.crc32(name.encode("utf-8")))


def mix(a, b, t):
    out = tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))
    if len(a) == 4:
        out += (a[3],)
    return out


def dark(c, t):
    return mix(c, (0, 0, 0), t)


def light(c, t):
    return mix(c, (255, 255, 255), t)


def alpha(c, a):
    return tuple(c[:3]) + (int(a),)


def hsv(h, s, v):
    import colorsys
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return (int(r * 255), int(g * 255), int(b * 255))


def arc_pts(cx, cy, rx, ry, a0, a1, n=None):
    """Points along an ellipse arc; angles in degrees, 0 = right, 90 = down."""
    if n is None:
        n = max(6, int(abs(a1 - a0) / 6))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
            for i in range(n + 1)]


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rot_pts(pts, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca)
            for x, y in pts]


def inset_convex(pts, d):
    """Shrinks a convex polygon by moving every edge d pixels inwards."""
    n = len(pts)
    cx = sum(p[0] for p in pts) / n
    cy = sum(p[1] for p in pts) / n
    lines = []
    for i in range(n):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
        ex, ey = x1 - x0, y1 - y0
        ln = math.hypot(ex, ey)
        nx, ny = -ey / ln, ex / ln
        if (cx - x0) * nx + (cy - y0) * ny < 0:
            nx, ny = -nx, -ny
        lines.append(((x0 + nx * d, y0 + ny * d), (ex, ey)))
    out = []
    for i in range(n):
        (p, r), (q, s) = lines[i - 1], lines[i]
        den = r[0] * s[1] - r[1] * s[0]
        t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / den
        out.append((p[0] + r[0] * t, p[1] + r[1] * t))
    return out


def rounded_poly(pts, r, n=6):
    """Samples a polygon with its corners rounded by radius r."""
    out = []
    m = len(pts)
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        rr = min(r, l1 / 2.2, l2 / 2.2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        for k in range(n + 1):
            t = k / n
            # quadratic Bezier with the corner as control point
            x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * p1[0] + t * t * b[0]
            y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * p1[1] + t * t * b[1]
            out.append((x, y))
    return out


class Pic:
    """An RGBA (or L for masks) canvas drawn in final-pixel coordinates at SS x."""

    def __init__(self, w, h, ss=SS, mode="RGBA", bg=None):
        self.w, self.h, self.ss, self.mode = w, h, ss, mode
        if bg is None:
            bg = 0 if mode == "L" else (0, 0, 0, 0)
        self.im = Image.new(mode, (int(round(w * ss)), int(round(h * ss))), bg)
        self.d = ImageDraw.Draw(self.im)

    # -- primitive shapes (coordinates in final pixels)
    def _box(self, cx, cy, rx, ry):
        s = self.ss
        return [(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s]

    def ellipse(self, cx, cy, rx, ry, fill, ol=OL, ow=OW):
        if fill is None and ol is not None and ow > 0:
            self.d.ellipse(self._box(cx, cy, rx, ry), outline=ol, width=max(1, int(round(ow * self.ss))))
            return
        if ol is not None and ow > 0:
            self.d.ellipse(self._box(cx, cy, rx, ry), fill=ol)
            rx, ry = rx - ow, ry - ow
        if fill is not None and rx > 0 and ry > 0:
            self.d.ellipse(self._box(cx, cy, rx, ry), fill=fill)

    def circle(self, cx, cy, r, fill, ol=OL, ow=OW):
        self.ellipse(cx, cy, r, r, fill, ol, ow)

    def line(self, pts, color, w, closed=False):
        s = self.ss
        P = [(x * s, y * s) for x, y in pts]
        if closed:
            P = P + [P[0]]
        W = max(1, int(round(w * s)))
        if len(P) >= 2:
            self.d.line(P, fill=color, width=W, joint="curve")
        r = w * s / 2.0
        for x, y in (P if not closed else P[:-1]):
            self.d.ellipse([x - r, y - r, x + r, y + r], fill=color)

    def poly(self, pts, fill, ol=OL, ow=OW):
        s = self.ss
        if fill is not None:
            self.d.polygon([(x * s, y * s) for x, y in pts], fill=fill)
        if ol is not None and ow > 0:
            self.line(pts, ol, ow, closed=True)

    def rect(self, x0, y0, x1, y1, fill):
        s = self.ss
        self.d.rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=fill)

    def rrect(self, x0, y0, x1, y1, r, fill, ol=OL, ow=OW):
        s = self.ss
        if ol is not None and ow > 0:
            self.d.rounded_rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1],
                                     radius=max(0, r * s), fill=ol)
            x0, y0, x1, y1, r = x0 + ow, y0 + ow, x1 - ow, y1 - ow, max(0, r - ow)
        if fill is not None and x1 > x0 and y1 > y0:
            self.d.rounded_rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1],
                                     radius=max(0, r * s), fill=fill)

    # -- layers and masks
    def layer(self):
        return Pic(self.w, self.h, self.ss)

    def mask(self):
        return Pic(self.w, self.h, self.ss, mode="L")

    def over(self, lay, mask=None, opacity=1.0):
        """Composites another layer on top, optionally clipped by a mask Pic."""
        src = lay.im
        if mask is not None or opacity < 1.0:
            a = src.getchannel("A")
            if mask is not None:
                a = ImageChops.multiply(a, mask.im if isinstance(mask, Pic) else mask)
            if opacity < 1.0:
                a = a.point(lambda v: int(v * opacity))
            src = src.copy()
            src.putalpha(a)
        self.im.alpha_composite(src)
        self.d = ImageDraw.Draw(self.im)

    def paste_img(self, img, x, y):
        """Composites a full-resolution (already SS) image with its top-left at (x, y)."""
        self.im.alpha_composite(img, (int(round(x * self.ss)), int(round(y * self.ss))))
        self.d = ImageDraw.Draw(self.im)

    def result(self):
        return self.im.resize((int(self.w), int(self.h)), Image.LANCZOS)


def save(pic, rel, ppu=None, pivot=None, rgb=False):
    img = pic.result() if isinstance(pic, Pic) else pic
    if rgb:
        img = img.convert("RGB")
    path = os.path.join(SPRITES, rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)
    side = os.path.join(SPRITES, rel + ".json")
    if ppu is not None or pivot is not None:
        data = {"pixelsPerUnit": ppu if ppu is not None else 100,
                "pivot": [round(v, 4) for v in (pivot or [0.5, 0.5])]}
        with open(side, "w") as f:
            f.write(json.dumps(data) + "\n")
    elif os.path.exists(side):
        os.remove(side)      # a sidecar left from an older run would change the sprite
    written.append(rel)


# ------------------------------------------------------------ stroke font
# Glyphs on a 4 x 6 grid (y down): lists of strokes, each a list of points.

def _glyphs():
    A = arc_pts
    g = {
        "0": [A(2, 3, 2, 3, 0, 360)],
        "1": [[(0.7, 1.3), (2.2, 0), (2.2, 6)]],
        "2": [A(2, 2, 2, 2, 180, 405) + [(0, 6), (4, 6)]],
        "3": [A(2, 1.55, 1.8, 1.55, 195, 450), A(2, 4.4, 2, 1.6, -90, 165)],
        "4": [[(3, 6), (3, 0), (0, 4.2), (4, 4.2)]],
        "5": [[(3.8, 0), (0.6, 0), (0.3, 3.0)] + A(2, 4, 2, 2, -150, 150)],
        "6": [A(2, 4, 2, 2, 0, 360), A(4, 4, 4, 4, 180, 255)],
        "7": [[(0, 0), (4, 0), (1.5, 6)]],
        "8": [A(2, 1.5, 1.6, 1.5, 0, 360), A(2, 4.4, 2, 1.6, 0, 360)],
        "9": [A(2, 2, 2, 2, 0, 360), A(0, 2, 4, 4, 0, 75)],
        "B": [[(0, 3), (0, 0), (2.1, 0)] + A(2.1, 1.5, 1.6, 1.5, -90, 90) + [(0, 3)],
              [(0, 3), (0, 6), (2.3, 6)] + A(2.3, 4.5, 1.7, 1.5, 90, -90) + [(0, 3)]],
        "O": [A(2, 3, 2, 3, 0, 360)],
        "R": [[(0, 6), (0, 0), (2.2, 0)] + A(2.2, 1.6, 1.7, 1.6, -90, 90) + [(0, 3.2)],
              [(1.8, 3.2), (4, 6)]],
        "A": [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.9), (3.2, 3.9)]],
        "K": [[(0, 0), (0, 6)], [(3.8, 0), (0, 3.9)], [(1.3, 2.7), (4, 6)]],
        "+": [[(0.4, 3), (3.6, 3)], [(2, 1.4), (2, 4.6)]],
        "x": [[(0.6, 2), (3.4, 5.4)], [(3.4, 2), (0.6, 5.4)]],
    }
    adv = {"1": 3.2}
    return g, adv


GLYPHS, ADV = _glyphs()


def text_width(text, h, gap=1.6):
    u = h / 6.0
    return sum((ADV.get(ch, 4.0) + gap) * u for ch in text) - gap * u


def text_strokes(text, x, y, h, gap=1.6):
    """Strokes of `text` with its top-left at (x, y), cap height h."""
    u = h / 6.0
    out = []
    cx = x
    for ch in text:
        off = 0.0
        if ch == "1":
            off = -0.5
        for s in GLYPHS[ch]:
            out.append([(cx + (px + off) * u, y + py * u) for px, py in s])
        cx += (ADV.get(ch, 4.0) + gap) * u
    return out


def draw_text(pic, text, x, y, h, fill, ol=OL, sw=None, ow=None, gap=1.6, shadow=None):
    sw = sw if sw is not None else h * 0.2
    ow = ow if ow is not None else max(1.5, h * 0.07)
    strokes = text_strokes(text, x, y, h, gap)
    if shadow:
        sx, sy, sc = shadow
        for s in strokes:
            pic.line([(px + sx, py + sy) for px, py in s], sc, sw + 2 * ow)
    for s in strokes:
        pic.line(s, ol, sw + 2 * ow)
    for s in strokes:
        pic.line(s, fill, sw)


# ----------------------------------------------------------- face pieces

def eye(pic, x, y, r, look=(0.35, 0.0), lid=0.0, lid_color=None, brow=None,
        brow_color=OL, pupil=0.48, ow=None, dizzy=False, black_eye=False):
    """One cartoon eye.  brow: None, or (tilt) with tilt > 0 sloping down to the right."""
    ow = ow if ow is not None else max(1.2, r * 0.18)
    if black_eye:
        lay = pic.layer()
        lay.ellipse(x, y, r * 1.45, r * 1.35, (70, 40, 90, 150), ol=None)
        pic.over(lay)
    pic.circle(x, y, r, WHITE, ow=ow)
    if dizzy:
        sp = [(x + math.cos(t) * r * 0.12 * t / 2.0, y + math.sin(t) * r * 0.12 * t / 2.0)
              for t in [i * 0.35 for i in range(22)]]
        pic.line(sp, BLACK, max(1.0, r * 0.14))
    else:
        pr = r * pupil
        px, py = x + look[0] * (r - pr - ow * 0.5), y + look[1] * (r - pr - ow * 0.5)
        pic.circle(px, py, pr, BLACK, ol=None)
        pic.circle(px + pr * 0.35, py - pr * 0.4, pr * 0.32, WHITE, ol=None)
    if lid > 0:
        lay = pic.layer()
        m = pic.mask()
        m.circle(x, y, r - ow * 0.5, 255, ol=None)
        ly = y - r + 2 * r * lid
        lay.rect(x - r - 1, y - r - 1, x + r + 1, ly, lid_color or (200, 200, 200))
        pic.over(lay, m)
        half = math.sqrt(max(0.0, r * r - (ly - y) ** 2))
        pic.line([(x - half, ly), (x + half, ly)], OL, ow)
    if brow is not None:
        t = brow
        thick = 0.42 if abs(t) >= 0.5 else 0.26
        pic.line([(x - r * 1.05, y - r * 1.25 - t * r * 0.5),
                  (x + r * 1.05, y - r * 1.25 + t * r * 0.5)], brow_color, max(1.3, r * thick))


def bruise(pic, x, y, rx, ry, clip=None):
    lay = pic.layer()
    lay.ellipse(x, y, rx, ry, (96, 50, 120, 120), ol=None)
    lay.ellipse(x, y, rx * 0.55, ry * 0.55, (80, 40, 100, 90), ol=None)
    pic.over(lay, clip)


def bandaid(pic, x, y, length, width, deg):
    pts = [(x - length / 2, y - width / 2), (x + length / 2, y - width / 2),
           (x + length / 2, y + width / 2), (x - length / 2, y + width / 2)]
    pts = rot_pts(pts, x, y, deg)
    pic.poly(rounded_poly(pts, width * 0.45), (240, 206, 160), ow=max(1.0, width * 0.16))
    pad = rot_pts([(x - length * 0.16, y - width * 0.3), (x + length * 0.16, y - width * 0.3),
                   (x + length * 0.16, y + width * 0.3), (x - length * 0.16, y + width * 0.3)],
                  x, y, deg)
    pic.poly(pad, (214, 170, 120), ol=None)


def scratch(pic, x, y, size, deg, color=OL):
    for k in (-1, 0, 1):
        p = rot_pts([(x - size / 2, y + k * size * 0.35), (x + size / 2, y + k * size * 0.35 - size * 0.15)],
                    x, y, deg)
        pic.line(p, color, max(1.0, size * 0.12))


def sparkle(pic, x, y, r, color=(255, 240, 140), ol=OL, ow=1.2):
    pts = star_pts(x, y, r, r * 0.32, 4, -90)
    pic.poly(pts, color, ol=ol, ow=ow)


def body_mask_of(pic, fn):
    m = pic.mask()
    fn(m)
    return m


# ----------------------------------------------------------------- birds

BIRD_KINDS = ["Red", "BigRed", "Blue", "Yellow", "Black", "White", "Green",
              "Orange", "Pink", "Borrak", "Gray"]

BIRDS = {
    # D: body diameter in pixels (100 px = 1 world unit)
    "Red":    dict(D=48, body=(214, 46, 52), belly=(247, 218, 186), crest="two", tail=(120, 24, 30)),
    "BigRed": dict(D=96, body=(176, 30, 40), belly=(240, 200, 170), crest="two", tail=(96, 16, 24),
                   brow=0.5),
    "Blue":   dict(D=38, body=(80, 150, 230), belly=(214, 236, 250), crest="one", tail=(40, 84, 160)),
    "Yellow": dict(D=58, body=(250, 208, 48), belly=(255, 244, 196), crest="one", tail=(70, 60, 40),
                   shape="tri"),
    "Black":  dict(D=58, body=(52, 52, 64), belly=(96, 96, 112), crest="fuse", tail=None,
                   canvas=1.55),
    "White":  dict(D=62, body=(248, 246, 238), belly=(232, 226, 210), crest="one", tail=(200, 196, 186),
                   shape="egg"),
    "Green":  dict(D=54, body=(86, 178, 72), belly=(196, 232, 160), crest="two", tail=(40, 110, 40),
                   shape="wide", beak="hook", canvas=1.55),
    "Orange": dict(D=52, body=(246, 140, 40), belly=(255, 214, 160), crest="one", tail=(170, 80, 20)),
    "Pink":   dict(D=48, body=(236, 92, 168), belly=(252, 206, 228), crest="bow", tail=(170, 50, 120)),
    "Borrak": dict(D=54, body=(110, 70, 170), belly=None, crest="hat", tail=None, shape="cloak",
                   canvas=1.5),
    "Gray":   dict(D=48, body=(150, 154, 162), belly=(214, 216, 222), crest="one", tail=(96, 98, 108)),
}

BEAK = (250, 176, 36)
SKIN = (246, 214, 180)


def bird_body_shape(spec, cx, cy, R, squash=1.0):
    shape = spec.get("shape", "round")
    if shape == "tri":
        pts = [(cx - 1.0 * R, cy + 0.78 * R), (cx + 1.05 * R, cy + 0.78 * R), (cx + 0.05 * R, cy - 1.0 * R)]
        return ("poly", rounded_poly(pts, R * 0.35))
    if shape == "egg":
        pts = []
        for i in range(48):
            t = 2 * math.pi * i / 48
            x = 0.92 * R * math.cos(t) * (1 + 0.12 * math.sin(t)) / squash
            y = 1.05 * R * math.sin(t) * squash
            pts.append((cx + x, cy + y + (1 - squash) * R))
        return ("poly", pts)
    if shape == "wide":
        return ("ell", (cx, cy, 1.08 * R / squash, 0.86 * R * squash))
    return ("ell", (cx, cy, R / squash, R * squash))


def draw_shape(p, shp, fill, ol=OL, ow=OW):
    if shp[0] == "poly":
        p.poly(shp[1], fill, ol=ol, ow=ow)
    else:
        cx, cy, rx, ry = shp[1]
        p.ellipse(cx, cy, rx, ry, fill, ol=ol, ow=ow)


def bird(kind, variant="fly", level=0):
    spec = BIRDS[kind]
    D = spec["D"] * (2 if variant == "big" else 1)
    C = int(math.ceil(D * spec.get("canvas", 1.4) / 2.0)) * 2
    p = Pic(C, C)
    cx = cy = C / 2.0
    R = D / 2.0
    ow = OW if D < 80 else 3.0
    skill = variant == "skill"
    big = variant == "big"
    body = spec["body"]
    if skill and kind == "Black":
        body = mix(body, (220, 60, 30), 0.45)
    if level >= 3:
        body = dark(body, 0.08)
    squash = 1.0
    if skill and kind == "White":
        squash = 0.86
    if (skill and kind in ("Orange", "Pink")) or big:
        squash = 1.0
    rr = R * (1.08 if skill and kind == "Orange" else 1.0)
    shp = bird_body_shape(spec, cx, cy, rr, squash)
    clip = body_mask_of(p, lambda m: draw_shape(m, shp, 255, ol=None))

    # glow behind the body while the skill runs
    if skill and kind in ("BigRed", "Black", "Borrak", "Blue"):
        g = p.layer()
        col = {"BigRed": (255, 140, 40), "Black": (255, 90, 30),
               "Borrak": (200, 150, 255), "Blue": (150, 220, 255)}[kind]
        for k in range(3):
            g.circle(cx, cy, R * (1.32 - k * 0.1), alpha(col, 50 + 30 * k), ol=None)
        p.over(g)

    # tail feathers (behind)
    tail = spec.get("tail")
    if tail:
        for k, a in enumerate((-28, 0, 24)):
            base = (cx - R * 0.7, cy + R * 0.05)
            tip = rot_pts([(cx - R * 1.28, cy + R * 0.05)], base[0], base[1], a)[0]
            side = rot_pts([(cx - R * 1.0, cy - R * 0.12), (cx - R * 1.0, cy + R * 0.22)],
                           base[0], base[1], a)
            p.poly([base, side[0], tip, side[1]], tail if k != 1 else dark(tail, 0.2), ow=ow * 0.8)

    # crest / top pieces (behind the body except the fuse and hat)
    crest = spec.get("crest")
    top = cy - (R * (0.98 if spec.get("shape") != "tri" else 0.95)) * squash
    if spec.get("shape") == "egg":
        top = cy - 1.05 * R * squash + (1 - squash) * R
    if crest in ("two", "one"):
        n = 2 if crest == "two" else 1
        for k in range(n):
            bx = cx + (0.02 - 0.22 * k) * R
            pts = [(bx - 0.14 * R, top + 0.25 * R), (bx + 0.14 * R, top + 0.2 * R),
                   (bx + (0.05 - 0.1 * k) * R, top - (0.42 - 0.1 * k) * R)]
            p.poly(rounded_poly(pts, R * 0.08), dark(body, 0.05 + 0.1 * k), ow=ow * 0.8)

    draw_shape(p, shp, body, ow=ow)

    # belly
    if spec.get("belly"):
        lay = p.layer()
        lay.ellipse(cx + 0.15 * R, cy + 0.62 * R * squash, 0.78 * R, 0.52 * R * squash, spec["belly"], ol=None)
        p.over(lay, clip)

    # the character's face peeks out of the cloak
    face = None
    if spec.get("shape") == "cloak":
        face = (cx + 0.25 * R, cy + 0.02 * R, 0.56 * R)
        p.circle(face[0], face[1], face[2] + ow, dark(body, 0.35), ol=None)
        p.circle(*face, SKIN, ow=ow * 0.7)
        # cloak clasp
        p.circle(cx - 0.15 * R, cy + 0.62 * R, 0.12 * R, (250, 210, 80), ow=ow * 0.6)

    # eyes
    if face:
        ex1, ex2, ey, er = face[0] - 0.2 * R, face[0] + 0.2 * R, face[1] - 0.12 * R, 0.17 * R
    elif spec.get("shape") == "tri":
        ex1, ex2, ey, er = cx + 0.05 * R, cx + 0.42 * R, cy + 0.0 * R, 0.2 * R
    else:
        ex1, ex2, ey, er = cx + 0.1 * R, cx + 0.5 * R, cy - 0.22 * R, 0.22 * R
    if big:
        er *= 0.8
    brow_col = dark(body, 0.6) if kind not in ("Black", "Borrak") else (20, 20, 20)
    tilt = spec.get("brow", 0.25)
    if skill:
        tilt = 0.7
    lids = [0.0, 0.0]
    if level >= 2:
        lids[0] = 0.45
    if level >= 3:
        lids = [0.5, 0.4]
    if skill and kind == "Yellow":
        lids = [0.4, 0.4]
    pop = 1.25 if skill and kind == "White" else 1.0
    brows = kind not in ("White", "Pink", "Borrak") or skill
    lid_col = SKIN if face else body
    eye(p, ex1, ey, er * pop, look=(0.5, 0.1), lid=lids[0], lid_color=lid_col,
        brow=(tilt if brows else None), brow_color=brow_col)
    eye(p, ex2, ey, er * 0.94 * pop, look=(0.5, 0.1), lid=lids[1], lid_color=lid_col,
        brow=(-tilt if brows else None), brow_color=brow_col)

    # beak / mouth
    if face:
        mx, my = face[0] + 0.05 * R, face[1] + 0.25 * R
        if skill:
            p.ellipse(mx, my, 0.14 * R, 0.1 * R, (120, 30, 40), ow=ow * 0.6)
        else:
            p.line(arc_pts(mx, my - 0.05 * R, 0.14 * R, 0.08 * R, 20, 160), OL, ow * 0.7)
    else:
        bx = ex2 - 0.05 * R
        by = ey + 0.32 * R if spec.get("shape") != "tri" else ey + 0.3 * R
        tipx = cx + 1.02 * R if spec.get("shape") != "wide" else cx + 1.1 * R
        if big:
            tipx = cx + 0.85 * R
        opened = skill and kind in ("Red", "BigRed", "White", "Gray", "Green", "Blue")
        bw = 0.2 * R
        if spec.get("beak") == "hook":
            up = [(bx, by - bw * 1.1), (tipx - 0.05 * R, by - bw * 0.9),
                  (tipx + 0.12 * R, by + bw * 0.2), (tipx - 0.02 * R, by + bw * 1.2),
                  (tipx - 0.1 * R, by + bw * 0.3), (bx, by + bw * 0.2)]
            low = [(bx, by + bw * 0.1), (tipx - 0.2 * R, by + bw * (0.5 + (0.7 if opened else 0))),
                   (bx, by + bw * (1.2 + (0.6 if opened else 0)))]
            p.poly(low, dark(BEAK, 0.15), ow=ow * 0.8)
            p.poly(rounded_poly(up, R * 0.06), BEAK, ow=ow * 0.8)
        else:
            drop = 0.5 if opened else 0.0
            if opened:
                p.poly([(bx, by - bw * 0.2), (tipx - 0.1 * R, by + bw * 0.6), (bx, by + bw * 1.6)],
                       (110, 26, 36), ow=ow * 0.7)
            low = [(bx, by + bw * (0.05 + drop)), (tipx - 0.12 * R, by + bw * (0.3 + drop * 2.2)),
                   (bx, by + bw * (0.95 + drop * 1.4))]
            up = [(bx, by - bw * 1.0), (tipx, by + bw * 0.1), (bx, by + bw * 0.25)]
            p.poly(low, dark(BEAK, 0.15), ow=ow * 0.8)
            p.poly(rounded_poly(up, R * 0.04), BEAK, ow=ow * 0.8)

    # pieces on top
    if crest == "fuse":
        base = (cx + 0.05 * R, cy - 0.95 * R)
        p.rrect(base[0] - 0.2 * R, base[1] - 0.16 * R, base[0] + 0.2 * R, base[1] + 0.1 * R,
                0.05 * R, (120, 120, 130), ow=ow * 0.8)
        fuse = [(base[0], base[1] - 0.16 * R), (base[0] + 0.08 * R, base[1] - 0.34 * R),
                (base[0] + 0.28 * R, base[1] - 0.42 * R), (base[0] + 0.36 * R, base[1] - 0.58 * R)]
        p.line(fuse, OL, ow * 1.6)
        p.line(fuse, (200, 160, 110), ow * 0.7)
        sparkle(p, fuse[-1][0], fuse[-1][1], R * (0.3 if skill else 0.18), (255, 220, 80), ow=1.0)
    elif crest == "bow":
        bxc, byc = cx - 0.1 * R, top + 0.05 * R
        p.poly([(bxc, byc), (bxc - 0.4 * R, byc - 0.25 * R), (bxc - 0.4 * R, byc + 0.2 * R)], (250, 236, 90), ow=ow * 0.7)
        p.poly([(bxc, byc), (bxc + 0.4 * R, byc - 0.25 * R), (bxc + 0.4 * R, byc + 0.2 * R)], (250, 236, 90), ow=ow * 0.7)
        p.circle(bxc, byc, 0.12 * R, (240, 200, 60), ow=ow * 0.6)
    elif crest == "hat":
        hb = top + 0.22 * R
        hat = [(cx - 0.7 * R, hb), (cx + 0.55 * R, hb), (cx - 0.35 * R, hb - 0.85 * R)]
        p.poly(rounded_poly(hat, R * 0.08), dark(body, 0.25), ow=ow)
        p.rrect(cx - 0.8 * R, hb - 0.1 * R, cx + 0.65 * R, hb + 0.1 * R, 0.08 * R, dark(body, 0.35), ow=ow * 0.7)
        sparkle(p, cx - 0.15 * R, hb - 0.4 * R, 0.16 * R * (1.6 if skill else 1.0), (255, 226, 100), ow=0.9)

    # cheeks for the soft kinds
    if kind in ("Pink", "White", "Orange") or big:
        lay = p.layer()
        puff = 1.5 if (skill and kind == "Pink") or big else 1.0
        lay.ellipse(ex2 + 0.08 * R, ey + 0.45 * R, 0.16 * R * puff, 0.1 * R * puff, (255, 110, 120, 110), ol=None)
        p.over(lay, clip)

    # skill extras
    if skill:
        if kind == "Yellow" or kind == "Red":
            for k in range(3):
                y = cy - 0.4 * R + k * 0.4 * R
                p.line([(2 + k * 1.5, y), (cx - R * 1.0 + k * 2, y)], (255, 255, 255, 220), 1.6)
        if kind == "Pink":
            for k, (dx, dy, r) in enumerate(((1.15, 0.25, 0.16), (1.25, -0.15, 0.1), (1.05, 0.55, 0.08))):
                bubble_small(p, cx + dx * R, cy + dy * R, r * R)
        if kind == "Green":
            sw = arc_pts(cx, cy, R * 1.25, R * 1.15, 200, 320)
            p.line(sw, (255, 255, 255, 200), 1.6)
            sw = arc_pts(cx, cy, R * 1.25, R * 1.15, 20, 140)
            p.line(sw, (255, 255, 255, 200), 1.6)
        if kind in ("Blue", "Borrak", "Gray"):
            sparkle(p, cx - 0.9 * R, cy - 0.8 * R, 0.2 * R)
            sparkle(p, cx + 0.95 * R, cy - 0.9 * R, 0.14 * R)

    # damage looks
    if level >= 1:
        bruise(p, cx - 0.35 * R, cy - 0.25 * R, 0.22 * R, 0.18 * R, clip)
        # a ruffled feather sticking out of the back
        fp = [(cx - 0.75 * R, cy - 0.55 * R), (cx - 1.05 * R, cy - 0.85 * R), (cx - 0.62 * R, cy - 0.72 * R)]
        if spec.get("shape") == "tri":
            fp = [(cx - 0.45 * R, cy - 0.25 * R), (cx - 0.85 * R, cy - 0.55 * R), (cx - 0.35 * R, cy - 0.45 * R)]
        p.poly(fp, dark(body, 0.1), ow=ow * 0.7)
    if level >= 2:
        bandaid(p, cx - 0.1 * R, cy - 0.7 * R * squash, 0.7 * R, 0.22 * R, -25)
    if level >= 3:
        bruise(p, cx - 0.2 * R, cy + 0.45 * R, 0.2 * R, 0.15 * R, clip)
        scratch(p, cx + 0.45 * R, cy + 0.5 * R, 0.3 * R, 30, dark(body, 0.5))
        scratch(p, cx - 0.55 * R, cy + 0.1 * R, 0.25 * R, -20, dark(body, 0.5))
    return p


def bubble_small(p, x, y, r):
    lay = p.layer()
    lay.circle(x, y, r, (255, 190, 230, 110), ol=(230, 110, 180, 220), ow=max(1.0, r * 0.15))
    lay.circle(x - r * 0.35, y - r * 0.35, r * 0.25, (255, 255, 255, 200), ol=None)
    p.over(lay)


def bird_icon(kind):
    """A 64x64 bird list icon: the bird on a soft round plate."""
    img = bird(kind).result()
    p = Pic(64, 64)
    p.circle(32, 32, 30, (255, 248, 230), ol=(120, 90, 70), ow=2.5)
    lay = p.layer()
    lay.circle(32, 36, 24, (240, 226, 196), ol=None)
    p.over(lay)
    base = p.result()
    s = 54.0 / max(img.size)
    icon = img.resize((max(1, int(img.size[0] * s)), max(1, int(img.size[1] * s))), Image.LANCZOS)
    base.alpha_composite(icon, ((64 - icon.size[0]) // 2, (64 - icon.size[1]) // 2))
    return base


def gen_birds():
    for kind in BIRD_KINDS:
        save(bird(kind, "fly"), "Bird/%s" % kind)
        save(bird(kind, "skill"), "Bird/%s_Skill" % kind)
        for lv in range(4):
            save(bird(kind, "fly", lv), "Bird/%s_h%d" % (kind, lv))
        save(bird_icon(kind), "UI/BirdIcon/%s" % kind)
    save(bird("Orange", "big"), "Bird/Orange_Big")


# ------------------------------------------------------------------ pigs

PIG_KINDS = ["Plain", "Small", "Helmet", "King", "Jumper", "Healer", "Splitter", "Chaser", "Thief"]
PIG = (236, 166, 150)
SNOUT = (216, 122, 118)
PIGS = {
    "Plain": dict(D=60), "Small": dict(D=46), "Helmet": dict(D=62), "King": dict(D=120, canvas=1.6),
    "Jumper": dict(D=60, canvas=1.55), "Healer": dict(D=60), "Splitter": dict(D=62),
    "Chaser": dict(D=60), "Thief": dict(D=60),
}


def pig(kind, level):
    spec = PIGS[kind]
    D = spec["D"]
    C = int(math.ceil(D * spec.get("canvas", 1.4) / 2.0)) * 2
    p = Pic(C, C)
    cx = cy = C / 2.0
    R = D / 2.0
    ow = OW if D < 80 else 3.2
    body = PIG if kind != "Small" else light(PIG, 0.12)
    if kind == "King":
        body = mix(PIG, (240, 150, 120), 0.4)
    if level >= 3:
        body = dark(body, 0.07)
    rx, ry = 1.0 * R, 0.92 * R
    clip = body_mask_of(p, lambda m: m.ellipse(cx, cy, rx, ry, 255, ol=None))

    if kind == "Jumper":
        # springs under the body
        for sx in (-0.45, 0.45):
            pts = []
            for k in range(7):
                pts.append((cx + sx * R + (0.18 * R if k % 2 else -0.18 * R), cy + 0.7 * R + k * 0.11 * R))
            p.line(pts, OL, ow * 1.8)
            p.line(pts, (190, 196, 210), ow * 0.8)
            p.rrect(cx + sx * R - 0.25 * R, cy + 1.38 * R, cx + sx * R + 0.25 * R, cy + 1.5 * R, 0.05 * R,
                    (90, 90, 100), ow=ow * 0.6)

    # ears
    if kind != "Helmet":
        for sx in (-1, 1):
            ex, ey = cx + sx * 0.58 * R, cy - 0.78 * R
            p.ellipse(ex, ey, 0.25 * R, 0.22 * R, body, ow=ow)
            p.ellipse(ex, ey + 0.02 * R, 0.12 * R, 0.1 * R, SNOUT, ol=None)
    p.ellipse(cx, cy, rx, ry, body, ow=ow)
    if kind == "Splitter":
        lay = p.layer()
        lay.rect(cx, cy - R, cx + R, cy + R, (255, 255, 255, 50))
        p.over(lay, clip)
    # belly shade
    lay = p.layer()
    lay.ellipse(cx, cy + 0.55 * R, 0.7 * R, 0.35 * R, (255, 220, 210, 110), ol=None)
    p.over(lay, clip)

    # eyes
    ey = cy - 0.25 * R
    er = 0.18 * R
    lids = [0.0, 0.0]
    if level >= 2:
        lids[1] = 0.4
    if level >= 3:
        lids = [0.45, 0.55]
    dz = False
    for i, sx in enumerate((-1, 1)):
        black = (level >= 2 and sx == -1) or level >= 3
        tilt = None
        if kind in ("King", "Chaser", "Thief"):
            tilt = 0.35 * (-sx)
        eye(p, cx + sx * 0.42 * R, ey, er, look=(0.0, 0.2), lid=lids[i], lid_color=body, brow=tilt,
            brow_color=dark(body, 0.55), black_eye=black, dizzy=dz)
    # snout
    sy = cy + 0.18 * R
    p.ellipse(cx, sy, 0.4 * R, 0.28 * R, SNOUT, ow=ow * 0.9)
    for sx in (-1, 1):
        p.ellipse(cx + sx * 0.14 * R, sy, 0.07 * R, 0.11 * R, (120, 50, 56), ol=None)
    # mouth
    my = cy + 0.6 * R
    if level >= 3:
        p.line(arc_pts(cx, my + 0.1 * R, 0.22 * R, 0.1 * R, 200, 340), OL, ow * 0.8)
    else:
        p.line(arc_pts(cx, my - 0.08 * R, 0.25 * R, 0.1 * R, 20, 160), OL, ow * 0.8)
        if level >= 1:
            # a tooth that has seen better days
            p.rrect(cx + 0.05 * R, my + 0.0 * R, cx + 0.17 * R, my + 0.12 * R, 0.02 * R, WHITE, ow=1.0)

    # headwear and extras
    if kind == "Helmet":
        p.line([(cx - 0.92 * R, cy - 0.5 * R), (cx - 0.55 * R, cy + 0.8 * R)], (90, 70, 50), ow * 0.8)
        p.line([(cx + 0.92 * R, cy - 0.5 * R), (cx + 0.55 * R, cy + 0.8 * R)], (90, 70, 50), ow * 0.8)
        dome = arc_pts(cx, cy - 0.5 * R, 1.0 * R, 0.78 * R, 180, 360)
        p.poly(dome, (150, 160, 172), ow=ow)
        lay = p.layer()
        lay.ellipse(cx - 0.4 * R, cy - 0.95 * R, 0.3 * R, 0.12 * R, (255, 255, 255, 120), ol=None)
        p.over(lay)
        p.rrect(cx - 1.1 * R, cy - 0.62 * R, cx + 1.1 * R, cy - 0.44 * R, 0.08 * R, (120, 128, 140), ow=ow * 0.8)
        if level >= 2:
            p.line([(cx + 0.2 * R, cy - 1.2 * R), (cx + 0.32 * R, cy - 0.95 * R), (cx + 0.2 * R, cy - 0.7 * R)],
                   OL, 1.4)
        if level >= 3:
            p.line([(cx - 0.5 * R, cy - 1.15 * R), (cx - 0.6 * R, cy - 0.9 * R), (cx - 0.45 * R, cy - 0.7 * R)],
                   OL, 1.4)
    if kind == "King":
        base = cy - 0.82 * R
        crown = [(cx - 0.6 * R, base), (cx - 0.68 * R, base - 0.6 * R), (cx - 0.32 * R, base - 0.3 * R),
                 (cx, base - 0.72 * R), (cx + 0.32 * R, base - 0.3 * R), (cx + 0.68 * R, base - 0.6 * R),
                 (cx + 0.6 * R, base)]
        p.poly(crown, (250, 200, 50), ow=ow)
        for jx in (-0.36, 0, 0.36):
            p.circle(cx + jx * R, base - 0.12 * R, 0.08 * R, (220, 40, 80) if jx else (60, 120, 230), ow=1.4)
        for tx in (-0.68, 0, 0.68):
            p.circle(cx + tx * R, base - (0.6 if tx else 0.72) * R, 0.06 * R, (255, 240, 150), ow=1.2)
        # moustache
        for sx in (-1, 1):
            m = [(cx, sy + 0.3 * R), (cx + sx * 0.3 * R, sy + 0.24 * R), (cx + sx * 0.55 * R, sy + 0.38 * R),
                 (cx + sx * 0.36 * R, sy + 0.46 * R), (cx, sy + 0.38 * R)]
            p.poly(rounded_poly(m, 0.06 * R), (120, 80, 50), ow=ow * 0.7)
    if kind == "Jumper":
        p.rrect(cx - 0.9 * R, cy - 0.66 * R, cx + 0.9 * R, cy - 0.5 * R, 0.06 * R, (60, 170, 220), ow=ow * 0.6)
    if kind == "Healer":
        p.rrect(cx - 0.55 * R, cy - 1.02 * R, cx + 0.55 * R, cy - 0.62 * R, 0.15 * R, WHITE, ow=ow * 0.8)
        p.rect(cx - 0.06 * R, cy - 0.96 * R, cx + 0.06 * R, cy - 0.68 * R, (60, 180, 90))
        p.rect(cx - 0.14 * R, cy - 0.88 * R, cx + 0.14 * R, cy - 0.76 * R, (60, 180, 90))
    if kind == "Splitter":
        zz = [(cx + (0.06 * R if k % 2 else -0.06 * R), cy - 0.92 * R + k * 0.23 * R) for k in range(9)]
        p.line(zz, OL, 1.5)
    if kind == "Chaser":
        p.line([(cx - 1.0 * R, cy - 0.68 * R), (cx + 1.0 * R, cy - 0.68 * R)], (60, 60, 70), ow * 1.2)
        for sx in (-1, 1):
            p.circle(cx + sx * 0.3 * R, cy - 0.7 * R, 0.2 * R, (140, 220, 250), ow=ow * 0.8)
        for k in range(3):
            y = cy - 0.2 * R + k * 0.3 * R
            p.line([(cx - 1.35 * R, y), (cx - 1.08 * R, y)], (255, 255, 255, 230), 1.4)
    if kind == "Thief":
        mask = p.layer()
        mask.rrect(cx - 1.0 * R, ey - 0.24 * R, cx + 1.0 * R, ey + 0.22 * R, 0.2 * R, (40, 40, 50), ol=None)
        p.over(mask, clip)
        for sx in (-1, 1):
            eye(p, cx + sx * 0.42 * R, ey, er, look=(0.5 * sx, 0.1), lid=lids[0 if sx < 0 else 1],
                lid_color=(40, 40, 50))
        cap = arc_pts(cx, cy - 0.6 * R, 0.75 * R, 0.45 * R, 180, 360)
        p.poly(cap, (60, 60, 72), ow=ow)
        p.line([(cx - 0.62 * R, cy - 0.82 * R), (cx + 0.62 * R, cy - 0.82 * R)], (220, 220, 230), ow)
    # damage
    if level >= 1:
        bruise(p, cx + 0.55 * R, cy + 0.3 * R, 0.18 * R, 0.14 * R, clip)
    if level >= 2:
        bandaid(p, cx - 0.6 * R, cy + 0.35 * R, 0.5 * R, 0.17 * R, 35)
    if level >= 3:
        lay = p.layer()
        lay.circle(cx + 0.3 * R, cy - 0.78 * R, 0.16 * R, light(body, 0.2) + (255,), ol=None)
        p.over(lay)
        p.line(arc_pts(cx + 0.3 * R, cy - 0.78 * R, 0.16 * R, 0.16 * R, 200, 340), dark(body, 0.4), 1.2)
        scratch(p, cx - 0.2 * R, cy + 0.55 * R, 0.25 * R, 15, dark(body, 0.5))
        sparkle(p, cx - 0.85 * R, cy - 0.9 * R, 0.13 * R, (255, 240, 120), ow=0.9)
    return p


def gen_pigs():
    for kind in PIG_KINDS:
        save(pig(kind, 0), "Pig/%s" % kind)
        for lv in range(4):
            save(pig(kind, lv), "Pig/%s_h%d" % (kind, lv))


# ------------------------------------------------------------- buildings

MATERIALS = ["Default", "Wooden", "Stone", "Glass", "ExplosionProof", "Flight", "Metal"]
SHAPES = {  # width, height in pixels (100 px = 1 unit), outline kind
    "Plank": (20, 100, "rect"), "Block": (100, 100, "rect"), "SmallBlock": (50, 50, "rect"),
    "Slab": (100, 20, "rect"), "Circle": (60, 60, "circle"), "Triangle": (100, 100, "tri"),
}
MAT = {
    "Default":        dict(fill=(222, 198, 150), ol=(110, 86, 56), crack=(80, 60, 40)),
    "Wooden":         dict(fill=(200, 134, 70), ol=(96, 56, 26), crack=(70, 38, 16)),
    "Stone":          dict(fill=(152, 154, 162), ol=(66, 66, 76), crack=(40, 40, 48)),
    "Glass":          dict(fill=(176, 228, 248, 140), ol=(90, 160, 200, 235), crack=(255, 255, 255)),
    "ExplosionProof": dict(fill=(96, 104, 86), ol=(34, 36, 30), crack=(24, 24, 20)),
    "Flight":         dict(fill=(238, 244, 252), ol=(70, 110, 170), crack=(70, 90, 130)),
    "Metal":          dict(fill=(150, 166, 182), ol=(54, 62, 76), crack=(40, 46, 58)),
}


def shape_fill(m, kind, w, h, inset, val):
    if kind == "rect":
        r = min(6.0, min(w, h) * 0.12)
        m.rrect(inset, inset, w - inset, h - inset, max(0.0, r - inset * 0.5), val, ol=None)
    elif kind == "circle":
        m.ellipse(w / 2.0, h / 2.0, w / 2.0 - inset, h / 2.0 - inset, val, ol=None)
    else:
        pts = inset_convex([(0, h), (w, h), (0, 0)], inset) if inset > 0 else [(0, h), (w, h), (0, 0)]
        m.poly(pts, val, ol=None)


def shape_ring(p, kind, w, h, inset, width, color):
    """A band along the inside of the shape, `width` wide, starting at `inset`."""
    lay = p.layer()
    shape_fill(lay, kind, w, h, inset, color)
    inner = p.mask()
    shape_fill(inner, kind, w, h, inset + width, 255)
    a = ImageChops.subtract(lay.im.getchannel("A"), inner.im)
    lay.im.putalpha(a)
    p.over(lay)


def crack_paths(rng, inner, w, h, count):
    paths = []
    mn, mx = min(w, h), max(w, h)
    step = max(4.0, mn * 0.14)
    n_steps = int(max(4, mx / step * 0.55))
    for _ in range(count):
        for _try in range(50):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            if inner.im.getpixel((int(x * SS), int(y * SS))) > 0:
                break
        a = rng.uniform(0, 2 * math.pi)
        pts = [(x, y)]
        for side in (0, 1):
            cur = (x, y)
            ang = a + side * math.pi
            seg = []
            for _s in range(n_steps // 2 + 1):
                ang += rng.uniform(-0.7, 0.7)
                cur = (cur[0] + math.cos(ang) * step, cur[1] + math.sin(ang) * step)
                seg.append(cur)
            if side == 0:
                pts = list(reversed(seg)) + pts
            else:
                pts = pts + seg
        branch = None
        if len(pts) > 3 and rng.random() < 0.7:
            k = rng.randrange(1, len(pts) - 1)
            ang = rng.uniform(0, 2 * math.pi)
            b = [pts[k]]
            for _s in range(max(2, n_steps // 3)):
                ang += rng.uniform(-0.5, 0.5)
                b.append((b[-1][0] + math.cos(ang) * step * 0.8, b[-1][1] + math.sin(ang) * step * 0.8))
            branch = b
        paths.append((pts, branch))
    return paths


def material_pattern(mat, p, kind, w, h, rng):
    mn = min(w, h)
    fill = MAT[mat]["fill"]
    if mat == "Default":
        shape_ring(p, kind, w, h, mn * 0.08, max(1.5, mn * 0.05), light(fill, 0.35))
        shape_ring(p, kind, w, h, mn * 0.2, 1.2, dark(fill, 0.2))
    elif mat == "Wooden":
        grain = dark(fill, 0.28)
        if kind == "circle":
            for k in range(1, 6):
                r = (w / 2.0) * k / 6.0
                p.line(arc_pts(w / 2.0 + rng.uniform(-1, 1), h / 2.0 + rng.uniform(-1, 1), r, r * 0.96, 0, 360),
                       grain, 1.1)
            p.circle(w / 2.0, h / 2.0, 2.0, grain, ol=None)
        else:
            vertical = h > w
            length = h if vertical else w
            across = w if vertical else h
            n = max(2, int(across / 7))
            for k in range(n):
                o = across * (k + 0.5) / n + rng.uniform(-1.5, 1.5)
                pts = []
                ph = rng.uniform(0, 6.28)
                amp = rng.uniform(0.4, 1.4)
                for i in range(21):
                    t = length * i / 20.0
                    q = o + math.sin(t / length * 6.28 * rng.uniform(0.8, 1.2) + ph) * amp
                    pts.append((q, t) if vertical else (t, q))
                p.line(pts, alpha(grain, 220), 1.2)
            for _ in range(1 if mn < 40 else 2):
                kx, ky = rng.uniform(0.25, 0.75) * w, rng.uniform(0.25, 0.75) * h
                kr = min(5.0, mn * 0.1)
                p.ellipse(kx, ky, kr * (0.6 if vertical else 1.3), kr * (1.3 if vertical else 0.6),
                          dark(fill, 0.15), ol=grain, ow=1.0)
            shape_ring(p, kind, w, h, 0, max(1.5, mn * 0.06), dark(fill, 0.12))
    elif mat == "Stone":
        cell = max(12.0, mn * 0.34)
        y = -cell * 0.3
        row = 0
        while y < h:
            x = -cell * (0.5 if row % 2 else 0.0)
            while x < w:
                cw = cell * rng.uniform(0.8, 1.2)
                pts = []
                for i in range(7):
                    a = 2 * math.pi * i / 7
                    rr = 0.42 * rng.uniform(0.8, 1.05)
                    pts.append((x + cw / 2 + math.cos(a) * cw * rr, y + cell / 2 + math.sin(a) * cell * rr))
                tone = rng.uniform(-0.2, 0.22)
                col = light(fill, tone) if tone > 0 else dark(fill, -tone)
                p.poly(rounded_poly(pts, cell * 0.12), col, ol=dark(fill, 0.45), ow=1.3)
                x += cw
            y += cell * 0.9
            row += 1
        for _ in range(int(w * h / 60)):
            sx, sy = rng.uniform(0, w), rng.uniform(0, h)
            p.circle(sx, sy, 0.6, dark(fill, 0.35), ol=None)
    elif mat == "Glass":
        lay = p.layer()
        big = max(w, h)
        for off, wd in ((0.22, 0.12), (0.42, 0.05)):
            x0 = big * off
            pts = [(x0, 0), (x0 + big * wd, 0), (x0 + big * wd - big * 0.5, big * 0.9), (x0 - big * 0.5, big * 0.9)]
            lay.poly(pts, (255, 255, 255, 90), ol=None)
        p.over(lay)
        shape_ring(p, kind, w, h, mn * 0.1, 1.2, (255, 255, 255, 170))
    elif mat == "ExplosionProof":
        band = max(3.0, min(12.0, mn * 0.2))
        lay = p.layer()
        s = band * 1.4
        k = -int(h / s) - 2
        while k * s < w + h:
            x = k * s
            lay.poly([(x, 0), (x + s / 2, 0), (x + s / 2 + h, h), (x + h, h)],
                     (250, 204, 40) if k % 2 else (30, 30, 26), ol=None)
            k += 1
        ring = p.mask()
        shape_fill(ring, kind, w, h, 0, 255)
        inner = p.mask()
        shape_fill(inner, kind, w, h, band, 255)
        ring.im = ImageChops.subtract(ring.im, inner.im)
        p.over(lay, ring)
        shape_ring(p, kind, w, h, band, 1.4, (34, 36, 30))
        if mn >= 40:
            cx, cy = (w / 2.0, h / 2.0) if kind != "tri" else (w * 0.33, h * 0.67)
            r = mn * 0.16
            sh = [(cx - r, cy - r * 0.9), (cx + r, cy - r * 0.9), (cx + r, cy), (cx, cy + r * 1.1), (cx - r, cy)]
            p.poly(rounded_poly(sh, r * 0.2), (130, 140, 118), ow=1.4)
            for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                rx, ry = w / 2.0 + dx * (w / 2.0 - band - 4), h / 2.0 + dy * (h / 2.0 - band - 4)
                if kind == "rect":
                    p.circle(rx, ry, 2.0, (160, 168, 150), ow=0.8)
    elif mat == "Flight":
        shape_ring(p, kind, w, h, mn * 0.1, max(1.4, mn * 0.07), (150, 200, 245))
        # small wings painted on both sides and a propeller hub, kept inside the outline
        cx, cy = (w / 2.0, h / 2.0) if kind != "tri" else (w * 0.33, h * 0.67)
        ws = mn * 0.32
        if max(w, h) >= 50:
            for sx in (-1, 1):
                wx = cx + sx * (min(w / 2.0, max(w, h) / 2.0) - ws * 0.9) if kind != "tri" else cx + sx * ws * 0.9
                if kind == "rect" and h > w:
                    wx = cx
                wy = cy if not (kind == "rect" and h > w) else cy + sx * h * 0.28
                feathers = [(wx, wy - ws * 0.3), (wx + sx * ws * 0.8, wy - ws * 0.55),
                            (wx + sx * ws * 0.7, wy - ws * 0.15), (wx + sx * ws * 0.85, wy + ws * 0.05),
                            (wx + sx * ws * 0.55, wy + ws * 0.3), (wx, wy + ws * 0.2)]
                p.poly(rounded_poly(feathers, ws * 0.08), WHITE, ol=(70, 110, 170), ow=1.2)
        hub = (cx, min(h * 0.22, cy)) if kind != "tri" else (w * 0.2, h * 0.5)
        pr = max(3.0, mn * 0.22)
        if not (kind == "rect" and h <= 25):
            for a in (0, 180):
                blade = rot_pts([(hub[0], hub[1] - pr * 0.18), (hub[0] + pr, hub[1] - pr * 0.1),
                                 (hub[0] + pr, hub[1] + pr * 0.12), (hub[0], hub[1] + pr * 0.18)], hub[0], hub[1], a)
                p.poly(blade, (250, 200, 70), ol=(70, 110, 170), ow=1.0)
            p.circle(hub[0], hub[1], max(1.6, pr * 0.22), (220, 80, 70), ow=0.8)
    elif mat == "Metal":
        for k in range(int(h / 3) + 1):
            y = k * 3 + rng.uniform(-0.5, 0.5)
            tone = rng.uniform(-0.08, 0.1)
            col = light(fill, tone) if tone > 0 else dark(fill, -tone)
            p.line([(0, y), (w, y)], alpha(col, 150), 1.0)
        lay = p.layer()
        big = max(w, h)
        lay.poly([(big * 0.1, 0), (big * 0.3, 0), (0, big * 0.6), (0, big * 0.4)], (255, 255, 255, 70), ol=None)
        p.over(lay)
        shape_ring(p, kind, w, h, mn * 0.09, 1.2, dark(fill, 0.3))
        rv = max(1.2, mn * 0.045)
        if kind == "rect":
            m = mn * 0.09 + rv * 2.2
            for x, y in ((m, m), (w - m, m), (w - m, h - m), (m, h - m)):
                p.circle(x, y, rv, light(fill, 0.25), ol=dark(fill, 0.45), ow=0.8)
        elif kind == "circle":
            for a in range(0, 360, 60):
                x = w / 2 + math.cos(math.radians(a)) * (w / 2 - mn * 0.2)
                y = h / 2 + math.sin(math.radians(a)) * (h / 2 - mn * 0.2)
                p.circle(x, y, rv, light(fill, 0.25), ol=dark(fill, 0.45), ow=0.8)
        else:
            for x, y in ((mn * 0.15, h - mn * 0.15), (mn * 0.15, mn * 0.45), (w - mn * 0.45, h - mn * 0.15)):
                p.circle(x, y, rv, light(fill, 0.25), ol=dark(fill, 0.45), ow=0.8)


def draw_damage(mat, p, inner, kind, w, h, level, rng):
    if level <= 0:
        return
    paths = crack_paths(rng, inner, w, h, 6)
    upto = {1: 1, 2: 3, 3: 6}[level]
    col = MAT[mat]["crack"]
    mn = min(w, h)
    cw = 1.4 if mn >= 40 else 1.1
    if level >= 3 and mat != "Glass":
        lay = p.layer()
        lay.rect(0, 0, w, h, (0, 0, 0, 34))
        p.over(lay)
    for i in range(upto):
        pts, branch = paths[i]
        if mat == "Metal":
            # metal dents instead of splits, plus scratches
            x, y = pts[len(pts) // 2]
            r = mn * 0.1 + 1
            lay = p.layer()
            lay.ellipse(x, y, r * 1.3, r, (30, 34, 44, 90), ol=None)
            lay.ellipse(x + r * 0.25, y + r * 0.25, r * 0.9, r * 0.6, (255, 255, 255, 60), ol=None)
            p.over(lay)
            p.line(pts[:4], (230, 236, 244, 200), 0.9)
            continue
        if mat == "Glass":
            p.line(pts, (255, 255, 255, 230), cw)
            if branch:
                p.line(branch, (255, 255, 255, 210), cw * 0.8)
            continue
        if mat == "Wooden":
            p.line([(x + 0.6, y + 0.6) for x, y in pts], light(MAT[mat]["fill"], 0.3), cw)
        p.line(pts, col, cw)
        if branch:
            p.line(branch, col, cw * 0.8)
    if level >= 2 and mat == "Glass":
        x, y = paths[0][0][len(paths[0][0]) // 2]
        for a in range(0, 360, 45):
            ln = mn * 0.22
            p.line([(x, y), (x + math.cos(math.radians(a)) * ln, y + math.sin(math.radians(a)) * ln)],
                   (255, 255, 255, 220), cw * 0.8)


# The building skills' marks: each skill block wears its own badge, so that the player can tell
# the jumping block from the bouncing, flinging, slowing and chasing ones.
SKILL_BLOCKS = {  # block name: (badge colour, mark)
    "JumpBlock": ((240, 150, 50), "jump"),
    "ElasticBlock": ((80, 176, 90), "bounce"),
    "FlickBlock": ((150, 100, 220), "flick"),
    "SlowBlock": ((70, 150, 225), "slow"),
    "TraceBlock": ((222, 68, 68), "chase"),
}


def mark_arrow(p, pts, w, fg, head):
    """A thick outlined stroke along pts ending in an arrow head of size head."""
    p.line(pts, OL, w + 3.2)
    (x0, y0), (x1, y1) = pts[-2], pts[-1]
    d = math.hypot(x1 - x0, y1 - y0) or 1.0
    ux, uy = (x1 - x0) / d, (y1 - y0) / d
    tip = (x1 + ux * head, y1 + uy * head)
    wing = [(x1 - uy * head * 0.9, y1 + ux * head * 0.9), tip, (x1 + uy * head * 0.9, y1 - ux * head * 0.9)]
    p.poly(wing, fg, ow=1.6)
    p.line(pts, fg, w)


def draw_skill_mark(p, cx, cy, r, colour, mark):
    p.circle(cx, cy, r, colour, ow=2.2)
    lay = p.layer()
    lay.ellipse(cx - r * 0.3, cy - r * 0.55, r * 0.5, r * 0.25, (255, 255, 255, 90), ol=None)
    p.over(lay)
    fg = WHITE
    s = r * 0.62
    if mark == "jump":        # leaps up off a spring
        zig = [(cx - s * 0.6, cy + s * 0.95), (cx + s * 0.6, cy + s * 0.75), (cx - s * 0.6, cy + s * 0.5),
               (cx + s * 0.6, cy + s * 0.3)]
        p.line(zig, OL, 5.2)
        p.line(zig, fg, 2.4)
        mark_arrow(p, [(cx, cy + s * 0.15), (cx, cy - s * 0.45)], 4.6, fg, s * 0.45)
    elif mark == "bounce":    # what comes in goes back the way it came
        p.rrect(cx + s * 0.7, cy - s, cx + s * 1.0, cy + s, 1, fg, ow=1.6)
        arc = arc_pts(cx + s * 0.05, cy, s * 0.6, s * 0.55, -90, 90)
        mark_arrow(p, [(cx - s * 0.9, cy - s * 0.55)] + arc + [(cx - s * 0.55, cy + s * 0.55)], 3.6, fg, s * 0.4)
    elif mark == "flick":     # flings away whatever touches it
        for a in (-90, -10, 190):
            ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
            mark_arrow(p, [(cx + ux * s * 0.25, cy + uy * s * 0.25), (cx + ux * s * 0.7, cy + uy * s * 0.7)], 3.6, fg,
                       s * 0.35)
        p.circle(cx, cy + s * 0.15, s * 0.2, fg, ow=1.4)
    elif mark == "slow":      # takes speed off a bird that comes near
        sym_hourglass(p, cx, cy, s * 0.95, colour)
    elif mark == "chase":     # homes in on the bird
        p.circle(cx, cy, s * 0.8, None, ol=OL, ow=5.0)
        p.circle(cx, cy, s * 0.8, None, ol=fg, ow=2.6)
        for a in (0, 90, 180, 270):
            ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
            seg = [(cx + ux * s * 0.45, cy + uy * s * 0.45), (cx + ux * s * 1.05, cy + uy * s * 1.05)]
            p.line(seg, OL, 5.6)
            p.line(seg, fg, 3.0)
        p.circle(cx, cy, s * 0.2, fg, ow=1.4)


def gen_skill_blocks():
    for name, (colour, mark) in SKILL_BLOCKS.items():
        def marked(fill, w, h, colour=colour, mark=mark):
            draw_skill_mark(fill, w / 2.0, h / 2.0, min(w, h) * 0.3, colour, mark)
        save(building("Wooden", "Block", 0, mark=marked), "Building/Wooden/%s" % name)
        for lv in range(4):
            save(building("Wooden", "Block", lv, mark=marked), "Building/Wooden/%s_h%d" % (name, lv))


def building(mat, shape, level, medal=False, mark=None):
    w, h, kind = SHAPES[shape]
    spec = MAT[mat]
    p = Pic(w, h)
    ow = OW if min(w, h) >= 40 else 2.0
    outer = p.mask()
    shape_fill(outer, kind, w, h, 0, 255)
    inner = p.mask()
    shape_fill(inner, kind, w, h, ow, 255)
    ring = ImageChops.subtract(outer.im, inner.im)
    base = p.layer()
    base.rect(0, 0, w, h, spec["ol"] if len(spec["ol"]) == 4 else spec["ol"] + (255,))
    p.over(base, ring)
    fill = p.layer()
    fill.rect(0, 0, w, h, spec["fill"] if len(spec["fill"]) == 4 else spec["fill"] + (255,))
    rng = rng_for("building/%s/%s" % (mat, shape))
    material_pattern(mat, fill, kind, w, h, rng)
    if medal:
        draw_medal(fill, w / 2.0, h / 2.0, min(w, h) * 0.34)
    if mark:
        mark(fill, w, h)
    draw_damage(mat, fill, inner, kind, w, h, level, rng_for("damage/%s/%s" % (mat, shape)))
    p.over(fill, inner)
    return p


def draw_medal(p, cx, cy, r):
    p.poly([(cx - r * 0.55, cy - r * 1.25), (cx - r * 0.1, cy - r * 1.25), (cx + r * 0.25, cy - r * 0.4),
            (cx - r * 0.2, cy - r * 0.4)], (220, 60, 70), ow=1.2)
    p.poly([(cx + r * 0.55, cy - r * 1.25), (cx + r * 0.1, cy - r * 1.25), (cx - r * 0.25, cy - r * 0.4),
            (cx + r * 0.2, cy - r * 0.4)], (60, 110, 220), ow=1.2)
    p.circle(cx, cy + r * 0.1, r * 0.75, (250, 204, 40), ow=1.8)
    p.circle(cx, cy + r * 0.1, r * 0.52, (255, 226, 100), ol=(200, 150, 20), ow=1.2)
    p.poly(star_pts(cx, cy + r * 0.12, r * 0.4, r * 0.17), (255, 246, 200), ol=(200, 150, 20), ow=1.0)


def gen_buildings():
    for mat in MATERIALS:
        for shape in SHAPES:
            save(building(mat, shape, 0), "Building/%s/%s" % (mat, shape))
            for lv in range(4):
                save(building(mat, shape, lv), "Building/%s/%s_h%d" % (mat, shape, lv))
    save(building("Default", "SmallBlock", 0, medal=True), "Building/YellowMedal")
    for lv in range(4):
        save(building("Default", "SmallBlock", lv, medal=True), "Building/YellowMedal_h%d" % lv)
    gen_skill_blocks()


# ----------------------------------------------------------------- props

def sym_star(p, x, y, s, c):
    p.poly(star_pts(x, y, s, s * 0.45), c, ow=1.6)


def sym_heart(p, x, y, s, c):
    pts = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        hx = 16 * math.sin(t) ** 3
        hy = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((x + hx * s / 17.0, y + hy * s / 17.0))
    p.poly(pts, c, ow=1.6)


def sym_bolt(p, x, y, s, c):
    p.poly([(x + s * 0.2, y - s), (x - s * 0.6, y + s * 0.15), (x - s * 0.05, y + s * 0.15),
            (x - s * 0.25, y + s), (x + s * 0.6, y - s * 0.2), (x + s * 0.05, y - s * 0.2)], c, ow=1.6)


def sym_shield(p, x, y, s, c):
    p.poly(rounded_poly([(x - s * 0.8, y - s * 0.85), (x + s * 0.8, y - s * 0.85), (x + s * 0.75, y + s * 0.1),
                         (x, y + s), (x - s * 0.75, y + s * 0.1)], s * 0.2), c, ow=1.6)
    p.line([(x, y - s * 0.6), (x, y + s * 0.65)], dark(c, 0.25), 1.6)


def sym_bomb(p, x, y, s, c):
    p.circle(x - s * 0.1, y + s * 0.15, s * 0.78, (50, 50, 60), ow=1.6)
    p.line([(x + s * 0.35, y - s * 0.45), (x + s * 0.6, y - s * 0.8)], OL, 2.4)
    sparkle(p, x + s * 0.65, y - s * 0.85, s * 0.35, c, ow=1.0)


def sym_clock(p, x, y, s, c):
    p.circle(x, y, s * 0.9, c, ow=1.6)
    p.line([(x, y), (x, y - s * 0.6)], OL, 1.8)
    p.line([(x, y), (x + s * 0.45, y + s * 0.15)], OL, 1.8)


def sym_arrow(p, x, y, s, c):
    p.poly([(x, y - s), (x + s * 0.8, y - s * 0.1), (x + s * 0.35, y - s * 0.1), (x + s * 0.35, y + s * 0.9),
            (x - s * 0.35, y + s * 0.9), (x - s * 0.35, y - s * 0.1), (x - s * 0.8, y - s * 0.1)], c, ow=1.6)


def sym_target(p, x, y, s, c):
    p.circle(x, y, s * 0.95, c, ow=1.6)
    p.circle(x, y, s * 0.62, WHITE, ow=1.4)
    p.circle(x, y, s * 0.3, c, ow=1.4)


def sym_snow(p, x, y, s, c):
    for a in (0, 60, 120):
        pts = rot_pts([(x - s, y), (x + s, y)], x, y, a)
        p.line(pts, OL, 3.4)
    for a in (0, 60, 120):
        pts = rot_pts([(x - s, y), (x + s, y)], x, y, a)
        p.line(pts, c, 1.6)


def sym_flame(p, x, y, s, c):
    pts = [(x, y - s), (x + s * 0.5, y - s * 0.2), (x + s * 0.7, y + s * 0.35), (x + s * 0.4, y + s * 0.9),
           (x - s * 0.4, y + s * 0.9), (x - s * 0.7, y + s * 0.35), (x - s * 0.35, y - s * 0.25), (x - s * 0.1, y + s * 0.05)]
    p.poly(rounded_poly(pts, s * 0.2), c, ow=1.6)
    p.poly(rounded_poly([(x, y - s * 0.1), (x + s * 0.35, y + s * 0.4), (x, y + s * 0.8), (x - s * 0.35, y + s * 0.4)],
                        s * 0.15), (255, 240, 160), ol=None)


def sym_drop(p, x, y, s, c):
    pts = [(x, y - s)] + arc_pts(x, y + s * 0.3, s * 0.62, s * 0.62, -30, 210)
    p.poly(pts, c, ow=1.6)


def sym_magnet(p, x, y, s, c):
    outer = arc_pts(x, y, s * 0.85, s * 0.85, 0, 180)
    inner = arc_pts(x, y, s * 0.38, s * 0.38, 180, 0)
    pts = [(x + s * 0.85, y - s * 0.8)] + outer + [(x - s * 0.85, y - s * 0.8), (x - s * 0.38, y - s * 0.8)] + \
        inner + [(x + s * 0.38, y - s * 0.8)]
    p.poly(pts, c, ow=1.6)
    p.rect(x - s * 0.84, y - s * 0.78, x - s * 0.4, y - s * 0.4, WHITE)
    p.rect(x + s * 0.4, y - s * 0.78, x + s * 0.84, y - s * 0.4, WHITE)


def sym_wing(p, x, y, s, c):
    pts = [(x - s * 0.8, y + s * 0.6), (x - s * 0.6, y - s * 0.4), (x + s * 0.1, y - s * 0.9), (x + s * 0.9, y - s * 0.8),
           (x + s * 0.5, y - s * 0.4), (x + s * 0.8, y - s * 0.25), (x + s * 0.35, y + s * 0.05),
           (x + s * 0.6, y + s * 0.2), (x, y + s * 0.5)]
    p.poly(rounded_poly(pts, s * 0.1), c, ow=1.6)


def sym_plus(p, x, y, s, c):
    p.poly([(x - s * 0.3, y - s * 0.9), (x + s * 0.3, y - s * 0.9), (x + s * 0.3, y - s * 0.3), (x + s * 0.9, y - s * 0.3),
            (x + s * 0.9, y + s * 0.3), (x + s * 0.3, y + s * 0.3), (x + s * 0.3, y + s * 0.9), (x - s * 0.3, y + s * 0.9),
            (x - s * 0.3, y + s * 0.3), (x - s * 0.9, y + s * 0.3), (x - s * 0.9, y - s * 0.3), (x - s * 0.3, y - s * 0.3)],
           c, ow=1.6)


def sym_eye(p, x, y, s, c):
    pts = arc_pts(x, y + s * 0.55, s * 1.0, s * 1.0, 215, 325) + arc_pts(x, y - s * 0.55, s * 1.0, s * 1.0, 35, 145)
    p.poly(pts, WHITE, ow=1.6)
    p.circle(x, y, s * 0.36, c, ow=1.2)
    p.circle(x, y, s * 0.15, BLACK, ol=None)


def sym_leaf(p, x, y, s, c):
    pts = arc_pts(x + s * 0.7, y + s * 0.7, s * 1.4, s * 1.4, 180, 270) + arc_pts(x - s * 0.7, y - s * 0.7, s * 1.4, s * 1.4, 0, 90)
    p.poly(pts, c, ow=1.6)
    p.line([(x - s * 0.75, y + s * 0.75), (x + s * 0.4, y - s * 0.4)], dark(c, 0.35), 1.4)


def sym_moon(p, x, y, s, c):
    pts = arc_pts(x, y, s * 0.9, s * 0.9, 60, 300) + arc_pts(x + s * 0.5, y, s * 0.75, s * 0.8, 250, 110, 30)
    p.poly(pts, c, ow=1.6)


def sym_sun(p, x, y, s, c):
    for a in range(0, 360, 45):
        pts = rot_pts([(x + s * 0.6, y - s * 0.18), (x + s, y), (x + s * 0.6, y + s * 0.18)], x, y, a)
        p.poly(pts, c, ow=1.2)
    p.circle(x, y, s * 0.55, c, ow=1.6)


def sym_key(p, x, y, s, c):
    p.circle(x - s * 0.45, y - s * 0.35, s * 0.45, c, ow=1.6)
    p.circle(x - s * 0.45, y - s * 0.35, s * 0.16, WHITE, ow=1.0)
    pts = [(x - s * 0.2, y - s * 0.15), (x + s * 0.85, y + s * 0.9)]
    p.line(pts, OL, 4.2)
    p.line(pts, c, 2.0)
    p.line([(x + s * 0.45, y + s * 0.5), (x + s * 0.7, y + s * 0.25)], OL, 3.4)
    p.line([(x + s * 0.45, y + s * 0.5), (x + s * 0.7, y + s * 0.25)], c, 1.4)


def sym_gear(p, x, y, s, c):
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        r = s * (0.95 if (i // 2) % 2 == 0 else 0.7)
        pts.append((x + math.cos(a) * r, y + math.sin(a) * r))
    p.poly(pts, c, ow=1.6)
    p.circle(x, y, s * 0.3, WHITE, ow=1.2)


def sym_diamond(p, x, y, s, c):
    p.poly([(x - s * 0.9, y - s * 0.35), (x - s * 0.45, y - s * 0.85), (x + s * 0.45, y - s * 0.85),
            (x + s * 0.9, y - s * 0.35), (x, y + s * 0.95)], c, ow=1.6)
    p.line([(x - s * 0.9, y - s * 0.35), (x + s * 0.9, y - s * 0.35)], dark(c, 0.3), 1.2)
    p.line([(x - s * 0.3, y - s * 0.35), (x, y + s * 0.9), (x + s * 0.3, y - s * 0.35)], dark(c, 0.3), 1.0)


def sym_crown(p, x, y, s, c):
    p.poly([(x - s * 0.9, y + s * 0.7), (x - s * 0.95, y - s * 0.6), (x - s * 0.45, y - s * 0.05), (x, y - s * 0.85),
            (x + s * 0.45, y - s * 0.05), (x + s * 0.95, y - s * 0.6), (x + s * 0.9, y + s * 0.7)], c, ow=1.6)


def sym_feather(p, x, y, s, c):
    pts = arc_pts(x + s * 0.9, y + s * 0.9, s * 1.6, s * 1.5, 185, 265) + arc_pts(x - s * 0.6, y - s * 0.5, s * 1.35, s * 1.35, -5, 80)
    p.poly(pts, c, ow=1.6)
    p.line([(x - s * 0.9, y + s * 0.95), (x + s * 0.6, y - s * 0.6)], dark(c, 0.4), 1.4)


def sym_spiral(p, x, y, s, c):
    pts = [(x + math.cos(t) * s * t / 12.0, y + math.sin(t) * s * t / 12.0) for t in [i * 0.2 for i in range(60)]]
    p.line(pts, OL, 4.6)
    p.line(pts, c, 2.4)


def sym_hourglass(p, x, y, s, c):
    p.poly([(x - s * 0.65, y - s * 0.85), (x + s * 0.65, y - s * 0.85), (x + s * 0.1, y), (x + s * 0.65, y + s * 0.85),
            (x - s * 0.65, y + s * 0.85), (x - s * 0.1, y)], WHITE, ow=1.6)
    p.poly([(x - s * 0.35, y + s * 0.7), (x + s * 0.35, y + s * 0.7), (x, y + s * 0.3)], c, ol=None)
    p.poly([(x - s * 0.3, y - s * 0.55), (x + s * 0.3, y - s * 0.55), (x, y - s * 0.15)], c, ol=None)
    p.rrect(x - s * 0.85, y - s * 1.0, x + s * 0.85, y - s * 0.78, 1, dark(c, 0.3), ow=1.0)
    p.rrect(x - s * 0.85, y + s * 0.78, x + s * 0.85, y + s * 1.0, 1, dark(c, 0.3), ow=1.0)


def sym_ring(p, x, y, s, c):
    p.circle(x - s * 0.3, y, s * 0.62, None, ol=OL, ow=4.0)
    p.circle(x + s * 0.3, y, s * 0.62, None, ol=OL, ow=4.0)
    p.line(arc_pts(x - s * 0.3, y, s * 0.52, s * 0.52, 0, 360), c, 1.8)
    p.line(arc_pts(x + s * 0.3, y, s * 0.52, s * 0.52, 0, 360), c, 1.8)


PROP_SYMBOLS = [sym_star, sym_heart, sym_bolt, sym_shield, sym_bomb, sym_clock, sym_arrow, sym_target,
                sym_snow, sym_flame, sym_drop, sym_magnet, sym_wing, sym_plus, sym_eye, sym_leaf, sym_moon,
                sym_sun, sym_key, sym_gear, sym_diamond, sym_crown, sym_feather, sym_spiral, sym_hourglass,
                sym_ring]


def prop_colors(n):
    hue = ((n - 1) * 0.381966) % 1.0       # golden-ratio steps keep neighbours apart
    return hsv(hue, 0.62, 0.9), hsv(hue, 0.25, 1.0)


def prop_icon(n):
    p = Pic(64, 64)
    c, pale = prop_colors(n)
    p.circle(32, 32, 30, c, ow=2.8)
    lay = p.layer()
    lay.circle(32, 32, 24, alpha(pale, 120), ol=None)
    lay.ellipse(24, 18, 12, 6, (255, 255, 255, 120), ol=None)
    p.over(lay)
    sym_c = light(c, 0.55) if n not in (15, 25) else c
    # the symbol alone tells the props apart (the list shows each one's price beside it)
    PROP_SYMBOLS[n - 1](p, 32, 32, 16, sym_c)
    return p


def prop_world(n):
    big = prop_icon(n).im
    p = Pic(32, 32)
    c, pale = prop_colors(n)
    p.circle(16, 16, 15, c, ow=2.0)
    lay = p.layer()
    lay.ellipse(12, 9, 6, 3, (255, 255, 255, 130), ol=None)
    p.over(lay)
    PROP_SYMBOLS[n - 1](p, 16, 16, 8.5, light(c, 0.55) if n not in (15, 25) else c)
    del big
    return p


def gen_props():
    for n in range(1, 27):
        save(prop_icon(n), "Prop/Prop%d" % n)
        save(prop_world(n), "Prop/World%d" % n)


# ------------------------------------------------------------ projectiles

def gen_bullets():
    # Blast ring, 1 unit across: scale it to twice the blast radius.
    p = Pic(100, 100)
    lay = p.layer()
    lay.circle(50, 50, 49, (255, 160, 40, 230), ol=None)
    lay.circle(50, 50, 44, (255, 220, 90, 200), ol=None)
    lay.circle(50, 50, 38, (255, 240, 180, 70), ol=None)
    lay.circle(50, 50, 30, (0, 0, 0, 0), ol=None)
    p.over(lay)
    cut = p.mask()
    cut.rect(0, 0, 100, 100, 255)
    cut.circle(50, 50, 30, 0, ol=None)
    p.im.putalpha(ImageChops.multiply(p.im.getchannel("A"), cut.im))
    save(p, "Bullet/Bomb")

    p = Pic(36, 44)
    egg = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        egg.append((18 + 15 * math.cos(t) * (1 + 0.12 * math.sin(t)), 23 + 19 * math.sin(t)))
    p.poly(egg, (252, 250, 240), ow=2.2)
    p.ellipse(12, 15, 4, 6, (255, 255, 255), ol=None)
    for x, y in ((22, 28), (14, 31), (24, 18)):
        p.circle(x, y, 1.6, (220, 210, 180), ol=None)
    save(p, "Bullet/Egg")

    p = Pic(64, 64)
    lay = p.layer()
    lay.circle(32, 32, 31, (250, 150, 210, 90), ol=(230, 90, 170, 220), ow=2.5)
    lay.circle(32, 32, 24, (255, 200, 235, 40), ol=None)
    lay.ellipse(22, 20, 9, 6, (255, 255, 255, 200), ol=None)
    lay.circle(42, 44, 3, (255, 255, 255, 150), ol=None)
    p.over(lay)
    save(p, "Bullet/Bubble")

    p = Pic(14, 14)
    p.circle(7, 7, 6.5, (255, 220, 90), ow=1.8)
    p.circle(5.5, 5.5, 1.5, WHITE, ol=None)
    save(p, "Bullet/Bullet")

    p = Pic(32, 20)   # points along +x
    lay = p.layer()
    lay.poly([(2, 10), (14, 4), (14, 16)], (140, 230, 255, 140), ol=None)
    p.over(lay)
    p.poly([(8, 4), (10, 10), (8, 16), (13, 12), (13, 8)], (60, 120, 200), ow=1.2)
    p.poly(rounded_poly([(11, 5), (24, 5), (31, 10), (24, 15), (11, 15)], 2.5), (210, 70, 80), ow=1.8)
    p.circle(24, 10, 2.2, (255, 230, 120), ow=1.0)
    save(p, "Bullet/HomingBullet")

    rng = rng_for("stone")
    p = Pic(28, 28)
    pts = []
    for i in range(9):
        a = 2 * math.pi * i / 9
        r = 12 * rng.uniform(0.75, 1.0)
        pts.append((14 + math.cos(a) * r, 14 + math.sin(a) * r))
    p.poly(rounded_poly(pts, 2.5), (140, 136, 130), ow=2.0)
    p.line([(9, 10), (13, 8)], (200, 196, 190), 1.4)
    p.circle(17, 17, 1.6, (100, 96, 92), ol=None)
    save(p, "Bullet/Stone")

    p = Pic(34, 14)   # points along +x
    vane = arc_pts(20, 13, 14, 11, 185, 355) + arc_pts(20, 1, 14, 11, 5, 175)
    p.poly(vane, (250, 246, 236), ow=1.5)
    p.line([(2, 7), (33, 7)], (150, 130, 110), 1.3)
    for k in range(4):
        x = 10 + k * 5
        p.line([(x, 7), (x + 3, 3.5)], (232, 226, 214), 0.8)
        p.line([(x, 7), (x + 3, 10.5)], (232, 226, 214), 0.8)
    save(p, "Bullet/Feather")


# ----------------------------------------------------------------- effects

def puff(p, cx, cy, r, col, rng, n=7):
    for _ in range(n):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.25, 0.55) * r
        rr = rng.uniform(0.45, 0.6) * r
        p.circle(cx + math.cos(a) * d, cy + math.sin(a) * d, rr, col, ol=None)
    p.circle(cx, cy, r * 0.55, col, ol=None)


def gen_effects():
    for i in range(6):
        t = i / 5.0
        p = Pic(64, 64)
        lay = p.layer()
        r = 12 + 16 * t
        a = int(230 * (1 - t) + 25)
        rng = rng_for("smoke")
        puff(lay, 32, 32 - 4 * t, r, (150, 146, 140, 255), rng)
        inner = lay.layer()
        puff(inner, 30, 29 - 4 * t, r * 0.8, (222, 218, 212, 255), rng_for("smoke"))
        lay.over(inner)
        p.over(lay, opacity=a / 255.0)
        save(p, "Effect/Smoke_%d" % i)

    for i in range(6):
        t = i / 5.0
        p = Pic(100, 100)
        rng = rng_for("blast")
        lay = p.layer()
        r = 14 + 34 * min(1.0, t * 1.6)
        fade = 1.0 if t < 0.5 else 1.0 - (t - 0.5) * 1.6
        if t >= 0.4:
            puff(lay, 50, 50, r * 1.05, (90, 84, 80, 255), rng_for("blast-smoke"), 9)
        spikes = star_pts(50, 50, r, r * 0.62, 9, -90 + i * 11)
        lay.poly(spikes, (255, 140, 40, 255), ol=None)
        lay.poly(star_pts(50, 50, r * 0.72, r * 0.45, 9, -70 + i * 11), (255, 210, 70, 255), ol=None)
        lay.circle(50, 50, r * 0.36 * (1 - t * 0.5), (255, 250, 210, 255), ol=None)
        for _ in range(6):
            a = rng.uniform(0, 2 * math.pi)
            d = r * rng.uniform(0.9, 1.15)
            lay.circle(50 + math.cos(a) * d, 50 + math.sin(a) * d, 2.4, (255, 200, 80, 255), ol=None)
        p.over(lay, opacity=max(0.05, fade))
        save(p, "Effect/Blast_%d" % i)

    for i in range(4):
        p = Pic(32, 32)
        s = [0.45, 1.0, 0.75, 0.35][i]
        sparkle(p, 16, 16, 14 * s, (255, 246, 160), ol=(240, 180, 40), ow=1.2)
        if i in (1, 2):
            sparkle(p, 25, 8, 4 * s, WHITE, ol=(240, 180, 40), ow=0.8)
            sparkle(p, 7, 24, 3.5 * s, WHITE, ol=(240, 180, 40), ow=0.8)
        save(p, "Effect/Sparkle_%d" % i)

    p = Pic(40, 28)
    lay = p.layer()
    puff(lay, 20, 16, 11, (196, 176, 140, 200), rng_for("dust"))
    p.over(lay)
    save(p, "Effect/Dust")

    p = Pic(28, 28)
    p.poly(star_pts(14, 14.5, 13, 6), (255, 220, 60), ow=1.8)
    p.ellipse(11, 10, 2.5, 1.6, (255, 250, 210), ol=None)
    save(p, "Effect/Star")


# ---------------------------------------------------------------- scenery

def hill_pts(rng, w, base, amp, n, y_bottom):
    pts = [(0, y_bottom)]
    phases = [rng.uniform(0, 6.28) for _ in range(3)]
    for i in range(n + 1):
        x = w * i / n
        y = base - amp * (0.55 * math.sin(x / w * 6.28 * 1 + phases[0]) +
                          0.3 * math.sin(x / w * 6.28 * 2.3 + phases[1]) +
                          0.15 * math.sin(x / w * 6.28 * 5.1 + phases[2]))
        pts.append((x, y))
    pts.append((w, y_bottom))
    return pts


def cloud(p, x, y, s, col=(255, 255, 255)):
    for dx, dy, r in ((0, 0, 1.0), (-1.1, 0.3, 0.7), (1.1, 0.25, 0.75), (0.5, -0.45, 0.7), (-0.5, -0.3, 0.6)):
        p.circle(x + dx * s, y + dy * s, r * s, col, ol=None)
    p.rect(x - 1.6 * s, y + 0.2 * s, x + 1.7 * s, y + 1.0 * s, col)


def gen_scene():
    W, H = 1000, 600
    p = Pic(W, H, ss=2)
    for y in range(H):
        t = y / float(H)
        col = mix((120, 188, 240), (228, 244, 250), t)
        p.rect(0, y, W, y + 1, col)
    p.circle(820, 110, 60, (255, 240, 180), ol=None)
    p.circle(820, 110, 48, (255, 226, 120), ol=None)
    rng = rng_for("background")
    for k in range(6):
        cloud(p, rng.uniform(40, 960), rng.uniform(50, 220), rng.uniform(18, 34), (255, 255, 255))
    p.poly(hill_pts(rng, W, 380, 60, 80, H), (160, 200, 210), ol=None)
    p.poly(hill_pts(rng, W, 430, 45, 80, H), (130, 190, 140), ol=None)
    for k in range(9):
        tx = rng.uniform(20, 980)
        ty = 470 + rng.uniform(-10, 10)
        p.rect(tx - 3, ty, tx + 3, ty + 26, (110, 84, 60))
        p.circle(tx, ty - 6, 16, (90, 160, 90), ol=None)
        p.circle(tx - 6, ty - 14, 10, (110, 180, 100), ol=None)
    p.poly(hill_pts(rng, W, 500, 30, 80, H), (104, 170, 86), ol=None)
    save(p, "Scene/Background", ppu=50, rgb=True)

    # Ground: 4 x 1 units, tileable left to right.
    GW, GH = 400, 100
    p = Pic(GW, GH)
    p.rect(0, 0, GW, GH, (150, 104, 64))
    rng = rng_for("ground")
    for _ in range(40):
        x, y, r = rng.uniform(0, GW), rng.uniform(32, 96), rng.uniform(2, 6)
        for off in (-GW, 0, GW):
            p.ellipse(x + off, y, r * 1.4, r, (126, 86, 52), ol=None)
    for _ in range(16):
        x, y, r = rng.uniform(0, GW), rng.uniform(36, 92), rng.uniform(3, 6)
        for off in (-GW, 0, GW):
            p.ellipse(x + off, y, r * 1.3, r, (170, 160, 150), ol=(100, 76, 56), ow=1.2)
    # grass band: a wave whose period divides the width keeps the seam invisible
    top = []
    for i in range(201):
        x = GW * i / 200.0
        top.append((x, 18 + 3 * math.sin(x / GW * 2 * math.pi * 8) + 2 * math.sin(x / GW * 2 * math.pi * 3)))
    p.poly([(0, 0), (GW, 0)] + list(reversed(top)), (96, 176, 72), ol=None)
    p.line(top, (60, 120, 44), 3)
    p.rect(0, 0, GW, 5, (124, 200, 92))
    for k in range(40):
        x = (k + 0.5) * GW / 40.0
        p.poly([(x - 3, 6), (x + 3, 6), (x + 0.5, 13 + (k % 3) * 2)], (124, 200, 92), ol=None)
    save(p, "Scene/Ground")

    # Slingshot: 0.6 x 1.4 units; pivot at the point between the fork tips where the band holds the bird.
    SW, SH = 60, 140
    wood = (150, 96, 52)

    def trunk(pic):
        pic.poly([(21, 138), (39, 138), (38, 74), (22, 74)], wood, ow=2.5)
        pic.line([(27, 132), (27, 80)], dark(wood, 0.18), 1.4)
        pic.line([(33, 126), (33, 96)], light(wood, 0.2), 1.2)

    def arm_back(pic):
        pic.poly(rounded_poly([(22, 84), (34, 74), (17, 24), (4, 28)], 3), dark(wood, 0.12), ow=2.5)
        pic.rrect(2, 20, 19, 34, 4, (80, 50, 30), ow=2.0)

    def arm_front(pic):
        pic.poly(rounded_poly([(26, 74), (38, 84), (56, 28), (43, 24)], 3), wood, ow=2.5)
        pic.line([(34, 76), (49, 32)], light(wood, 0.2), 1.2)
        pic.rrect(41, 20, 58, 34, 4, (80, 50, 30), ow=2.0)

    p = Pic(SW, SH)
    arm_back(p)
    trunk(p)
    arm_front(p)
    pivot = [0.5, 1.0 - 27.0 / SH]      # (0,0) = bottom-left of the picture, y up
    save(p, "Scene/Slingshot", pivot=pivot)
    p = Pic(SW, SH)
    arm_front(p)
    save(p, "Scene/SlingshotFront", pivot=pivot)

    # Slingshot post: 0.6 x 1.7 units, the trunk carried down to the ground for a slingshot that
    # stands high; centre pivot, placed under the slingshot's trunk and drawn behind it.
    PH = 170
    p = Pic(SW, PH)
    p.poly([(21, 0), (39, 0), (40, PH - 2), (20, PH - 2)], wood, ow=2.5)
    p.line([(27, 8), (27, PH - 12)], dark(wood, 0.18), 1.4)
    p.line([(33, 30), (33, PH - 50)], light(wood, 0.2), 1.2)
    save(p, "Scene/SlingshotPost")

    p = Pic(16, 16, ss=1)
    p.rect(0, 0, 16, 16, (74, 40, 22))
    p.rect(0, 3, 16, 5, (104, 62, 36))
    save(p, "Scene/Band")
    save(Pic(4, 4, ss=1), "Scene/Edge")


# ---------------------------------------------------------------- Borrak

SKINS = {
    # The nine looks the character switches between, found by these names. Each: cloak colour,
    # trim, hat kind, hat colour, accessory, face (how the eyes and the resting mouth look).
    "Normal": dict(cloak=(112, 72, 178), trim=(250, 210, 80), hat="wizard", hatc=(84, 50, 150), acc="staff"),
    "Normal_1": dict(cloak=(112, 72, 178), trim=(250, 210, 80), hat="hardhat", hatc=(250, 196, 40), acc="shovel"),
    "Normal_2": dict(cloak=(112, 72, 178), trim=(250, 210, 80), hat="wizard", hatc=(84, 50, 150), acc="block"),
    "Blue": dict(cloak=(60, 120, 210), trim=(220, 236, 255), hat="hood", hatc=(50, 100, 190), acc="shine"),
    "OneEye": dict(cloak=(50, 50, 62), trim=(200, 60, 70), hat="band", hatc=(200, 50, 56), acc=None,
                   face="patch"),
    "Up": dict(cloak=(40, 160, 160), trim=(250, 210, 80), hat="crown", hatc=(250, 204, 50), acc=None, face="up"),
    "Joke": dict(cloak=(240, 140, 40), trim=(90, 60, 30), hat="beanie", hatc=(70, 150, 80), acc="scarf",
                 face="joke"),
    "Charm": dict(cloak=(236, 120, 170), trim=(255, 255, 255), hat="flower", hatc=(255, 240, 120), acc=None,
                  face="heart"),
    "BigEye": dict(cloak=(112, 72, 178), trim=(250, 210, 80), hat="wizard_askew", hatc=(84, 50, 150), acc=None,
                   face="big"),
    # Older looks kept for the render demo scene and the animator's tests, which name them.
    "Skin1": dict(cloak=(112, 72, 178), trim=(250, 210, 80), hat="wizard", hatc=(84, 50, 150), acc="staff"),
    "Skin2": dict(cloak=(60, 120, 210), trim=(220, 236, 255), hat="hood", hatc=(50, 100, 190), acc=None),
    "Skin3": dict(cloak=(204, 56, 60), trim=(255, 214, 120), hat="beret", hatc=(60, 40, 40), acc="scarf"),
}


def heart_pts(cx, cy, r, n=24):
    pts = []
    for k in range(n):
        t = 2 * math.pi * k / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * r / 16.0, cy + y * r / 16.0))
    return pts


def borrak_eyes(p, face, fcx, fcy, anim, i, lean):
    """The two eyes of a face; a blink on the last idle frame where the face can blink."""
    blink = anim == "Idle" and i == 3 and face not in ("big", "joke", "heart")
    look = (0.3 if anim == "Move" and lean >= 0 else 0.0, 0.2)
    for k, ex in enumerate((-5, 5)):
        x, y = fcx + ex, fcy - 2.5
        if face == "patch" and k == 0:
            p.ellipse(x, y, 4.6, 4.0, BLACK, ow=1.0)
            p.line([(x - 4, y - 3), (fcx - 13, fcy - 9)], BLACK, 1.2)
            p.line([(x + 4, y - 3), (fcx + 12, fcy - 10)], BLACK, 1.2)
        elif face == "joke":
            p.line(arc_pts(x, y + 1.5, 3.2, 3.0, 200, 340), OL, 1.8)
        elif face == "heart":
            beat = 1.0 + (0.12 if i % 2 else 0.0)
            p.poly(heart_pts(x, y, 4.4 * beat), (230, 50, 90), ow=1.1)
            p.circle(x - 1.4, y - 1.4, 0.9, WHITE, ol=None)
        elif face == "big":
            p.circle(x, y - 1.5, 6.2, WHITE, ow=1.3)
            p.circle(x + (0.6 if i % 2 else -0.6), y - 1.5, 1.5, BLACK, ol=None)
        elif blink:
            p.line(arc_pts(x, y + 0.5, 3, 1.5, 20, 160), OL, 1.6)
        else:
            eye(p, x, y, 4.2, look=(look[0], -0.7) if face == "up" else look, ow=1.2, pupil=0.56)
    if face == "up":
        for ex, tilt in ((-5, 3), (5, -3)):
            p.line([(fcx + ex - 3, fcy - 9 + tilt * 0.4), (fcx + ex + 3, fcy - 9 - tilt * 0.4)], OL, 1.5)
    if face == "big":
        for ex in (-5, 5):
            p.line([(fcx + ex - 3, fcy - 12), (fcx + ex + 3, fcy - 11)], OL, 1.3)


def borrak_mouth(p, face, fcx, fcy, anim, i):
    """A talking frame moves the mouth; otherwise the face's resting mouth."""
    if face == "big":
        p.ellipse(fcx, fcy + 7, 2.4, 3.0, (140, 40, 50), ow=1.3)
    elif anim == "Talk" and i in (1, 3):
        p.ellipse(fcx, fcy + 6, 3.6, 3.2, (140, 40, 50), ow=1.4)
        p.ellipse(fcx, fcy + 7.6, 2.0, 1.0, (240, 110, 120), ol=None)
    elif anim == "Talk" and i == 2:
        p.ellipse(fcx, fcy + 6, 3.0, 1.7, (140, 40, 50), ow=1.2)
    elif face == "joke":
        p.poly(arc_pts(fcx, fcy + 4, 5.5, 5, 0, 180, 16), (140, 40, 50), ow=1.4)
        p.rect(fcx - 4, fcy + 4.4, fcx + 4, fcy + 6, WHITE)
        p.ellipse(fcx + 1.5, fcy + 7.6, 1.8, 1.2, (240, 110, 120), ol=None)
    elif face == "up":
        p.line([(fcx - 3, fcy + 6), (fcx + 1, fcy + 5.5), (fcx + 3.5, fcy + 4)], OL, 1.5)
    else:
        p.line(arc_pts(fcx, fcy + 4, 3.4, 2.4, 20, 160), OL, 1.5)


def borrak_frame(skin, anim, i):
    s = SKINS[skin]
    p = Pic(80, 80)
    cloak = s["cloak"]
    bob = [0, -1.2, -2.0, -1.2][i] if anim == "Idle" else 0
    hop = [0, -3.0, 0, -3.0][i] if anim == "Move" else 0
    lean = [0, 4, 0, -4][i] if anim == "Move" else 0
    dy = bob + hop
    cx = 40
    # feet
    fx = [(-8, 8), (-10, 5), (-8, 8), (-5, 10)][i] if anim == "Move" else (-8, 8)
    for k, fxo in enumerate(fx):
        fy = 75 - (2.5 if anim == "Move" and ((i == 1 and k == 0) or (i == 3 and k == 1)) else 0)
        p.ellipse(cx + fxo, fy, 6.5, 3.6, (70, 50, 40), ow=2.0)
    # staff behind the body
    if s["acc"] == "staff":
        p.line([(63, 74 + dy), (66, 26 + dy)], OL, 5)
        p.line([(63, 74 + dy), (66, 26 + dy)], (160, 110, 60), 2.6)
        p.circle(66, 24 + dy, 5, (140, 220, 255), ow=1.8)
        p.circle(64.5, 22.5 + dy, 1.5, WHITE, ol=None)
    if s["acc"] == "shovel":
        p.line([(62, 66 + dy), (68, 22 + dy)], OL, 5)
        p.line([(62, 66 + dy), (68, 22 + dy)], (170, 116, 64), 2.6)
        blade = [(56, 62 + dy), (68, 64 + dy), (66, 76 + dy), (58, 78 + dy), (54, 70 + dy)]
        p.poly(rounded_poly(blade, 2), (170, 180, 192), ow=1.8)
    squash = 1.0 + (0.02 * [0, 1, 2, 1][i] if anim == "Idle" else 0)
    # cloak: bell shape
    body = []
    top_y = 30 + dy
    body += arc_pts(cx, 58 + dy, 25 * squash, 17, 0, 180, 30)
    body += arc_pts(cx, top_y + 12, 19, 18, 180, 360, 30)
    body = rot_pts(body, cx, 70, lean * 0.6)
    p.poly(body, cloak, ow=2.6)
    trim_pts = rot_pts(arc_pts(cx, 58 + dy, 23.5 * squash, 15.5, 20, 160, 20), cx, 70, lean * 0.6)
    p.line(trim_pts, s["trim"], 2.2)
    # face in the hood
    fcx, fcy = cx + 2 + lean * 0.3, 44 + dy
    p.circle(fcx, fcy, 15.5, dark(cloak, 0.35), ol=None)
    p.circle(fcx, fcy, 13.5, SKIN, ow=2.0)
    face = s.get("face", "plain")
    borrak_eyes(p, face, fcx, fcy, anim, i, lean)
    lay = p.layer()
    blush = (255, 90, 120, 190) if face == "heart" else (255, 120, 120, 120)
    for ex in (-8.5, 8.5):
        lay.ellipse(fcx + ex, fcy + 4, 2.5, 1.6, blush, ol=None)
    p.over(lay)
    borrak_mouth(p, face, fcx, fcy, anim, i)
    # accessories on the face
    if s["acc"] == "glasses":
        for ex in (-5, 5):
            p.circle(fcx + ex, fcy - 2.5, 4.6, None, ol=OL, ow=1.4)
        p.line([(fcx - 0.6, fcy - 3), (fcx + 0.6, fcy - 3)], OL, 1.4)
    if s["acc"] == "monocle":
        p.circle(fcx + 5, fcy - 2.5, 4.8, None, ol=(230, 190, 60), ow=1.4)
        p.line([(fcx + 9, fcy), (fcx + 11, fcy + 10)], (230, 190, 60), 0.9)
    if s["acc"] == "scarf":
        sc = s["trim"] if skin != "Skin6" else (230, 80, 90)
        wrap = rot_pts(arc_pts(fcx, fcy + 8, 14, 5, 10, 170, 16), cx, 70, lean * 0.6)
        p.line(wrap, OL, 8.5)
        p.line(wrap, sc, 5.2)
        tail = rot_pts([(fcx + 6, fcy + 12), (fcx + 11, fcy + 12), (fcx + 12, fcy + 22), (fcx + 7, fcy + 22)],
                       cx, 70, lean * 0.6)
        p.poly(rounded_poly(tail, 1.5), dark(sc, 0.12), ow=1.6)
    # clasp
    if s["acc"] != "scarf":
        p.circle(cx + lean * 0.3, 60 + dy, 2.6, s["trim"], ow=1.4)
    if s["acc"] == "block":
        bx, by = cx + 15 + lean * 0.3, 58 + dy
        p.rrect(bx - 8, by - 8, bx + 8, by + 8, 2, (46, 30, 62), ol=(20, 12, 28), ow=1.8)
        p.line([(bx - 4, by - 4), (bx + 1, by - 5)], (150, 110, 210), 1.2)
        p.line([(bx + 2, by + 1), (bx + 4, by + 4)], (110, 80, 170), 1.0)
        p.ellipse(bx - 9, by + 1, 3.2, 2.6, SKIN, ow=1.3)
    if s["acc"] == "shine":
        for k, (sx, sy, r) in enumerate(((12, 24, 3.6), (67, 40, 3.0), (16, 56, 2.4))):
            sparkle(p, sx, sy + dy, r * (1.25 if (i + k) % 2 else 1.0), (200, 230, 255), ow=0.9)
    # hats
    hat, hc = s["hat"], s["hatc"]
    hx, hy = cx + lean * 0.4, top_y + 1
    if hat == "wizard":
        p.poly(rounded_poly([(hx - 20, hy + 4), (hx + 20, hy + 4), (hx - 6, hy - 28)], 3), hc, ow=2.5)
        p.rrect(hx - 23, hy + 1, hx + 23, hy + 7, 3, dark(hc, 0.2), ow=2.0)
        sparkle(p, hx - 3, hy - 9, 4.5, (255, 226, 100), ow=1.0)
    elif hat == "wizard_askew":
        brim = rot_pts([(hx - 23, hy + 1), (hx + 23, hy + 1), (hx + 23, hy + 7), (hx - 23, hy + 7)], hx, hy + 4, 14)
        cone = rot_pts([(hx - 20, hy + 4), (hx + 20, hy + 4), (hx + 10, hy - 26)], hx, hy + 4, 14)
        p.poly(rounded_poly(cone, 3), hc, ow=2.5)
        p.poly(rounded_poly(brim, 2), dark(hc, 0.2), ow=2.0)
    elif hat == "hardhat":
        p.poly(arc_pts(hx, hy + 4, 16, 15, 180, 360), hc, ow=2.2)
        p.rrect(hx - 20, hy + 1, hx + 20, hy + 7, 3, dark(hc, 0.12), ow=2.0)
        p.line([(hx, hy - 10), (hx, hy + 1)], dark(hc, 0.25), 2.0)
    elif hat == "hood":
        p.poly(rounded_poly([(hx - 14, hy + 2), (hx + 12, hy + 2), (hx - 16, hy - 12)], 3), hc, ow=2.5)
    elif hat == "beret":
        p.ellipse(hx - 2, hy + 1, 19, 6.5, hc, ow=2.2)
        p.line([(hx - 2, hy - 5), (hx, hy - 9)], OL, 2.2)
    elif hat == "leaves":
        for k, a in enumerate((-50, -20, 10, 40)):
            leaf = rot_pts([(hx, hy + 4), (hx - 4, hy - 6), (hx, hy - 14), (hx + 4, hy - 6)], hx, hy + 4, a)
            p.poly(leaf, hc if k % 2 else dark(hc, 0.15), ow=1.6)
    elif hat == "tophat":
        p.rrect(hx - 11, hy - 22, hx + 11, hy + 3, 2, hc, ow=2.2)
        p.rect(hx - 9, hy - 6, hx + 9, hy - 2, s["trim"])
        p.rrect(hx - 18, hy, hx + 18, hy + 6, 3, hc, ow=2.0)
    elif hat == "beanie":
        p.poly(arc_pts(hx, hy + 4, 17, 16, 180, 360), hc, ow=2.2)
        p.rrect(hx - 18, hy, hx + 18, hy + 7, 3, light(hc, 0.3), ow=2.0)
        p.circle(hx, hy - 13, 5, WHITE, ow=1.8)
    elif hat == "band":
        p.rrect(hx - 17, hy + 3, hx + 17, hy + 9, 2, hc, ow=1.8)
        p.poly([(hx - 17, hy + 5), (hx - 26, hy + 1), (hx - 24, hy + 10)], hc, ow=1.6)
    elif hat == "crown":
        p.poly([(hx - 12, hy + 4), (hx - 14, hy - 10), (hx - 6, hy - 3), (hx, hy - 13), (hx + 6, hy - 3),
                (hx + 14, hy - 10), (hx + 12, hy + 4)], hc, ow=2.0)
        p.circle(hx, hy - 1, 2.2, (220, 50, 80), ow=1.0)
    elif hat == "flower":
        fx0, fy0 = hx + 10, hy + 2
        for a in range(0, 360, 72):
            p.circle(fx0 + math.cos(math.radians(a)) * 4.5, fy0 + math.sin(math.radians(a)) * 4.5, 3.6, WHITE, ow=1.3)
        p.circle(fx0, fy0, 3, hc, ow=1.3)
    # motion puffs behind while moving
    if anim == "Move" and i in (1, 3):
        lay = p.layer()
        sx = 12 if lean > 0 else 68
        lay.circle(sx, 72, 4, (220, 214, 200, 170), ol=None)
        lay.circle(sx + (-5 if lean > 0 else 5), 70, 2.5, (220, 214, 200, 130), ol=None)
        p.over(lay)
    return p


def gen_desert():
    """The stage behind area 2's levels: a warm sky over sand dunes, mesas and cacti, drawn like
    Scene/Background (same size and scale) so the layouts can swap one for the other."""
    W, H = 1000, 600
    p = Pic(W, H, ss=2)
    for y in range(H):
        p.rect(0, y, W, y + 1, mix((246, 182, 104), (255, 236, 196), y / float(H)))
    p.circle(210, 120, 70, (255, 246, 214), ol=None)
    p.circle(210, 120, 54, (255, 250, 232), ol=None)
    rng = rng_for("desert")
    for k in range(3):
        cloud(p, rng.uniform(420, 960), rng.uniform(60, 180), rng.uniform(14, 22), (255, 244, 228))
    # Mesas on the horizon: flat-topped rocks with a darker band.
    for x0, w, top in ((90, 220, 300), (560, 180, 330), (760, 260, 290)):
        p.poly([(x0, 420), (x0 + 24, top), (x0 + w - 24, top), (x0 + w, 420)], (206, 128, 88), ol=None)
        p.poly([(x0 + 12, top + 40), (x0 + w - 12, top + 40), (x0 + w - 6, top + 58), (x0 + 6, top + 58)],
               (180, 104, 72), ol=None)
    p.poly(hill_pts(rng, W, 400, 40, 80, H), (240, 196, 128), ol=None)
    p.poly(hill_pts(rng, W, 440, 34, 80, H), (232, 178, 102), ol=None)
    green, edge = (96, 156, 90), (60, 110, 60)
    for k in range(7):
        x = 60 + k * 140 + rng.uniform(-30, 30)
        y = 480 + rng.uniform(-8, 8)
        hgt = rng.uniform(44, 70)
        p.rrect(x - 7, y - hgt, x + 7, y, 7, green, ol=edge, ow=1.6)
        p.rrect(x - 22, y - hgt * 0.7, x - 12, y - hgt * 0.3, 5, green, ol=edge, ow=1.4)
        p.rect(x - 17, y - hgt * 0.38, x - 6, y - hgt * 0.3, green)
        p.rrect(x + 12, y - hgt * 0.85, x + 22, y - hgt * 0.45, 5, green, ol=edge, ow=1.4)
        p.rect(x + 6, y - hgt * 0.53, x + 17, y - hgt * 0.45, green)
    for _ in range(10):
        x, r = rng.uniform(0, W), rng.uniform(6, 14)
        p.ellipse(x, 505 + rng.uniform(-6, 6), r * 1.4, r, (170, 120, 90), ol=None)
    p.poly(hill_pts(rng, W, 505, 24, 80, H), (222, 166, 92), ol=None)
    save(p, "Scene/BackgroundDesert", ppu=50, rgb=True)


def gen_borrak():
    for skin in SKINS:
        for anim in ("Idle", "Move", "Talk"):
            for i in range(4):
                save(borrak_frame(skin, anim, i), "Borrak/%s/%s_%d" % (skin, anim, i))


def gen_sundries():
    p = Pic(36, 90)      # about 0.36 x 0.9 units, blade at the bottom
    p.line([(18, 8), (18, 58)], OL, 6)
    p.line([(18, 8), (18, 58)], (170, 116, 64), 3.4)
    p.rrect(8, 3, 28, 10, 3, (170, 116, 64), ow=2.0)
    blade = [(8, 56), (28, 56), (30, 76), (18, 88), (6, 76)]
    p.poly(rounded_poly(blade, 3), (170, 180, 192), ow=2.2)
    p.line([(12, 62), (14, 78)], (230, 236, 244), 1.4)
    save(p, "Sundries/Shovel")

    p = Pic(100, 100)
    p.rrect(0, 0, 100, 100, 10, (46, 30, 62), ol=(20, 12, 28), ow=3)
    rng = rng_for("obsidian")
    for _ in range(14):
        x, y = rng.uniform(8, 92), rng.uniform(8, 92)
        r = rng.uniform(6, 14)
        pts = [(x + math.cos(a) * r * rng.uniform(0.6, 1.0), y + math.sin(a) * r * rng.uniform(0.6, 1.0))
               for a in [k * 2 * math.pi / 5 + rng.uniform(-0.3, 0.3) for k in range(5)]]
        p.poly(pts, (70 + rng.randrange(20), 44, 96 + rng.randrange(30)), ol=(30, 18, 40), ow=1.2)
    lay = p.layer()
    lay.poly([(12, 6), (40, 6), (6, 50), (6, 20)], (200, 170, 255, 60), ol=None)
    p.over(lay)
    save(p, "Sundries/Obsidian")


# ----------------------------------------------------------------- score

SCORE_COLORS = {100: (255, 255, 255), 500: (170, 240, 120), 1000: (255, 226, 80), 3000: (255, 170, 60),
                5000: (255, 120, 170), 10000: (120, 220, 255)}


def score_pic(value, h=34, color=WHITE):
    txt = str(value)
    ow = 3.0
    sw = h * 0.22
    tw = text_width(txt, h)
    W = int(math.ceil(tw + sw + 2 * ow + 6))
    H = int(math.ceil(h + sw + 2 * ow + 6))
    p = Pic(W, H)
    x0 = (W - tw) / 2.0
    y0 = (H - h) / 2.0
    draw_text(p, txt, x0, y0, h, color, sw=sw, ow=ow, shadow=(1.5, 2.0, (0, 0, 0, 110)))
    return p


def gen_score():
    for v, c in SCORE_COLORS.items():
        save(score_pic(v, 34 if v < 10000 else 38, c), "Score/%d" % v)
    p = Pic(120, 120)
    p.poly(rounded_poly(star_pts(60, 63, 58, 30), 5), (255, 214, 60), ow=3.0)
    p.poly(rounded_poly(star_pts(60, 63, 46, 23), 4), (255, 234, 130), ol=None)
    txt = "10000"
    th = 16
    tw = text_width(txt, th, gap=1.2)
    draw_text(p, txt, 60 - tw / 2.0, 58, th, WHITE, sw=3.6, ow=2.0, gap=1.2)
    save(p, "Score/Bonus")


# --------------------------------------------------------------------- UI

UI_BG = (255, 246, 222)
UI_EDGE = (120, 78, 46)
BTN = (92, 186, 84)


def panel(w, h):
    p = Pic(w, h, ss=2)
    p.rrect(0, 0, w, h, 28, UI_EDGE, ol=None)
    p.rrect(5, 5, w - 5, h - 5, 24, (176, 124, 76), ol=None)
    p.rrect(11, 11, w - 11, h - 11, 20, UI_BG, ol=None)
    lay = p.layer()
    lay.rrect(11, 11, w - 11, 11 + (h - 22) * 0.18, 20, (255, 255, 255, 90), ol=None)
    p.over(lay)
    return p


def button(w, h, pressed, color=BTN):
    p = Pic(w, h)
    r = min(w, h) * 0.3
    drop = 5
    if pressed:
        p.rrect(0, drop, w, h, r, dark(color, 0.45), ol=None)
        p.rrect(3, drop + 3, w - 3, h - 3, r - 3, dark(color, 0.12), ol=None)
    else:
        p.rrect(0, 0, w, h, r, dark(color, 0.45), ol=None)
        p.rrect(3, h - drop - 7, w - 3, h - 3, r - 3, dark(color, 0.3), ol=None)
        p.rrect(3, 3, w - 3, h - drop - 3, r - 3, color, ol=None)
        lay = p.layer()
        lay.rrect(8, 6, w - 8, (h - drop) * 0.45, r * 0.6, (255, 255, 255, 90), ol=None)
        p.over(lay)
    return p


def icon_button(kind, pressed):
    colors = {"Option": (90, 150, 220), "Pause": (90, 150, 220), "Replay": (250, 170, 50),
              "Next": BTN, "Back": (250, 170, 50), "Close": (220, 80, 80), "Yes": BTN, "No": (220, 80, 80)}
    p = button(64, 64, pressed, colors[kind])
    cy = 30 if not pressed else 35
    cx = 32
    fg = WHITE
    if kind == "Option":
        sym_gear(p, cx, cy, 15, fg)
        p.circle(cx, cy, 4.5, colors[kind], ow=1.6)
    elif kind == "Pause":
        p.rrect(cx - 12, cy - 14, cx - 3, cy + 14, 2, fg, ow=2.2)
        p.rrect(cx + 3, cy - 14, cx + 12, cy + 14, 2, fg, ow=2.2)
    elif kind == "Replay":
        arc = arc_pts(cx, cy, 12, 12, -60, 230)
        p.line(arc, OL, 8.5)
        p.line(arc, fg, 4.5)
        tip = arc[0]
        p.poly([(tip[0] - 7, tip[1] - 5), (tip[0] + 6, tip[1] - 9), (tip[0] + 3, tip[1] + 5)], fg, ow=2.0)
    elif kind == "Next":
        end_flight_mark(p, cx, cy, fg)
    elif kind == "Back":
        pts = [(cx - 15, cy), (cx - 2, cy - 13), (cx - 2, cy - 6), (cx + 14, cy - 6), (cx + 14, cy + 6),
               (cx - 2, cy + 6), (cx - 2, cy + 13)]
        p.poly(pts, fg, ow=2.2)
    elif kind in ("Close", "No"):
        for a in (45, -45):
            pts = rot_pts([(cx - 14, cy), (cx + 14, cy)], cx, cy, a)
            p.line(pts, OL, 10)
        for a in (45, -45):
            pts = rot_pts([(cx - 14, cy), (cx + 14, cy)], cx, cy, a)
            p.line(pts, fg, 5.5)
    elif kind == "Yes":
        pts = [(cx - 13, cy + 1), (cx - 4, cy + 10), (cx + 14, cy - 10)]
        p.line(pts, OL, 10)
        p.line(pts, fg, 5.5)
    return p


def end_flight_mark(p, cx, cy, fg):
    """The head-up display's "next" button: it ends the flying bird so that the next one can come.
    A bird in flight, its trail behind it, halted by a stop bar."""
    bx, by = cx - 4, cy + 1
    for k, (dx, w) in enumerate(((-24, 3.4), (-20, 3.4), (-24, 3.4))):   # the flight's trail
        y = by - 6 + k * 6
        p.line([(bx + dx, y), (bx + dx + 8, y)], fg, w)
    p.circle(bx, by, 11, (230, 70, 60), ow=2.4)                            # the bird
    p.poly([(bx + 9, by - 4), (bx + 17, by + 1), (bx + 9, by + 5)], (250, 190, 60), ow=1.6)
    p.circle(bx + 3, by - 3, 3.4, WHITE, ow=1.2)
    p.circle(bx + 4, by - 3, 1.5, OL, ol=None)
    p.rrect(cx + 16, cy - 17, cx + 23, cy + 17, 2, fg, ow=2.4)             # the stop bar


def logo():
    W, H = 640, 220
    p = Pic(W, H, ss=2)
    word = "BORRAK"
    h = 104
    cols = [(240, 80, 70), (250, 170, 50), (250, 214, 60), (100, 190, 90), (80, 150, 230), (170, 100, 220)]
    tw = text_width(word, h, gap=1.3)
    x = (W - tw) / 2.0
    u = h / 6.0
    for k, ch in enumerate(word):
        adv = (ADV.get(ch, 4.0) + 1.3) * u
        lw = int(adv + 60)
        letter = Pic(lw, H, ss=2)
        ly = 48 + (k % 2) * 12 - 6
        draw_text(letter, ch, 30, ly, h, cols[k], sw=h * 0.24, ow=7, shadow=(4, 6, (60, 30, 20, 200)))
        # a glossy highlight on each letter
        hl = letter.layer()
        for s in text_strokes(ch, 30, ly, h):
            hl.line([(px - 3, py - 4) for px, py in s], (255, 255, 255, 90), h * 0.06)
        letter.over(hl)
        rot = letter.im.rotate([6, -5, 4, -6, 5, -4][k], resample=Image.BICUBIC, center=(lw, H))
        p.paste_img(rot, x - 30, 0)
        x += adv
    return p


def area_pic(n):
    W, H = 240, 160
    p = Pic(W, H, ss=2)
    rng = rng_for("area%d" % n)
    sky = {1: ((120, 190, 240), (214, 240, 250)), 2: ((250, 190, 110), (255, 236, 190)),
           3: ((150, 180, 220), (230, 240, 250))}[n]
    for y in range(H):
        p.rect(0, y, W, y + 1, mix(sky[0], sky[1], y / float(H)))
    if n == 1:
        p.circle(190, 40, 18, (255, 230, 120), ol=None)
        cloud(p, 60, 40, 12)
        p.poly(hill_pts(rng, W, 100, 14, 40, H), (140, 200, 120), ol=None)
        p.poly(hill_pts(rng, W, 125, 10, 40, H), (96, 176, 72), ol=None)
        for k in range(5):
            x = 20 + k * 48 + rng.uniform(-6, 6)
            p.line([(x, 128), (x, 112)], (110, 80, 50), 3)
            p.circle(x, 106, 9, (80, 160, 80), ol=(50, 110, 50), ow=1.5)
        for k in range(12):
            fx, fy = rng.uniform(5, 235), rng.uniform(134, 155)
            p.circle(fx, fy, 2.2, [(255, 240, 120), (255, 140, 170), (255, 255, 255)][k % 3], ol=None)
    elif n == 2:
        p.circle(60, 45, 22, (255, 244, 200), ol=None)
        p.poly(hill_pts(rng, W, 108, 16, 40, H), (236, 190, 110), ol=None)
        p.poly(hill_pts(rng, W, 130, 12, 40, H), (220, 164, 84), ol=None)
        for x, hgt in ((60, 34), (180, 26)):
            y = 132
            p.rrect(x - 5, y - hgt, x + 5, y, 5, (90, 160, 90), ol=(50, 110, 50), ow=1.6)
            p.rrect(x - 16, y - hgt * 0.7, x - 9, y - hgt * 0.35, 3, (90, 160, 90), ol=(50, 110, 50), ow=1.4)
            p.rect(x - 12, y - hgt * 0.42, x - 4, y - hgt * 0.36, (90, 160, 90))
            p.rrect(x + 9, y - hgt * 0.85, x + 16, y - hgt * 0.5, 3, (90, 160, 90), ol=(50, 110, 50), ow=1.4)
            p.rect(x + 4, y - hgt * 0.57, x + 12, y - hgt * 0.51, (90, 160, 90))
        p.poly([(120, 100), (150, 100), (135, 80)], (200, 150, 80), ol=(150, 100, 50), ow=1.5)
    else:
        p.poly(hill_pts(rng, W, 95, 20, 40, H), (200, 214, 236), ol=None)
        p.poly([(20, 110), (70, 50), (120, 110)], (236, 242, 250), ol=(170, 186, 210), ow=1.5)
        p.poly([(110, 110), (170, 40), (230, 110)], (246, 248, 252), ol=(170, 186, 210), ow=1.5)
        p.poly(hill_pts(rng, W, 128, 8, 40, H), (250, 252, 255), ol=None)
        for k in range(4):
            x = 30 + k * 60 + rng.uniform(-8, 8)
            y = 134
            p.poly([(x - 10, y), (x + 10, y), (x, y - 30)], (60, 130, 100), ol=(40, 90, 70), ow=1.4)
            p.poly([(x - 6, y - 16), (x + 6, y - 16), (x, y - 30)], (250, 252, 255), ol=None)
        for _ in range(20):
            p.circle(rng.uniform(0, W), rng.uniform(0, 120), rng.uniform(1, 2), WHITE, ol=None)
    # rounded frame
    frame = p.mask()
    frame.rrect(0, 0, W, H, 16, 255, ol=None)
    p.im.putalpha(ImageChops.multiply(p.im.getchannel("A"), frame.im))
    border = p.layer()
    border.rrect(0, 0, W, H, 16, UI_EDGE, ol=None)
    hole = p.mask()
    hole.rrect(4, 4, W - 4, H - 4, 13, 255, ol=None)
    border.im.putalpha(ImageChops.subtract(border.im.getchannel("A"), hole.im))
    p.over(border)
    return p


def gen_ui():
    save(panel(700, 420), "UI/PanelLarge")
    save(panel(400, 240), "UI/PanelSmall")
    save(button(240, 72, False), "UI/Button")
    save(button(240, 72, True), "UI/Button_Pressed")
    for kind in ("Option", "Pause", "Replay", "Next", "Back", "Close", "Yes", "No"):
        save(icon_button(kind, False), "UI/IconButton/%s" % kind)
        save(icon_button(kind, True), "UI/IconButton/%s_Pressed" % kind)
    save(logo(), "UI/Logo")
    for n in (1, 2, 3):
        save(area_pic(n), "UI/Area%d" % n)

    p = Pic(64, 64)
    p.line(arc_pts(32, 26, 13, 14, 180, 360), OL, 9)
    p.line(arc_pts(32, 26, 13, 14, 180, 360), (190, 196, 206), 4.5)
    p.rrect(12, 26, 52, 58, 7, (250, 196, 60), ow=2.8)
    p.circle(32, 39, 5, OL, ol=None)
    p.poly([(29, 40), (35, 40), (34, 50), (30, 50)], OL, ol=None)
    save(p, "UI/Lock")

    p = Pic(64, 64)
    p.poly(rounded_poly(star_pts(32, 34, 30, 14), 3), (255, 206, 50), ow=2.8)
    p.poly(rounded_poly(star_pts(32, 34, 20, 9.5), 2), (255, 232, 130), ol=None)
    save(p, "UI/Star")
    p = Pic(64, 64)
    p.poly(rounded_poly(star_pts(32, 34, 30, 14), 3), (150, 140, 130), ol=(90, 80, 72), ow=2.8)
    lay = p.layer()
    lay.poly(rounded_poly(star_pts(32, 34, 20, 9.5), 2), (110, 100, 94, 255), ol=None)
    p.over(lay)
    save(p, "UI/StarEmpty")

    p = Pic(64, 64)     # the mark shown when the character is knocked out
    p.ellipse(32, 28, 20, 19, (246, 242, 232), ow=2.6)
    p.rrect(22, 38, 42, 52, 4, (246, 242, 232), ow=2.6)
    p.ellipse(32, 33, 17.5, 14, (246, 242, 232), ol=None)
    for ex in (-8, 8):
        p.circle(32 + ex, 28, 5.5, OL, ol=None)
    p.poly([(32, 33), (29.5, 38), (34.5, 38)], OL, ol=None)
    for x in (27, 32, 37):
        p.line([(x, 44), (x, 51)], OL, 1.4)
    for a in (40, -40):
        pts = rot_pts([(8, 32), (56, 32)], 32, 32, a)
        p.line(pts, OL, 8)
        p.line(pts, (220, 70, 70), 4)
    save(p, "UI/Skull")

    p = button(96, 96, False, (250, 190, 70))
    save(p, "UI/LevelItem")
    p = button(96, 96, False, (170, 160, 150))
    save(p, "UI/LevelItem_Locked")

    p = Pic(72, 72)
    p.rrect(0, 0, 72, 72, 14, (206, 172, 128), ol=UI_EDGE, ow=3)
    lay = p.layer()
    lay.rrect(6, 6, 66, 66, 10, (255, 255, 255, 80), ol=None)
    p.over(lay)
    save(p, "UI/Slot")
    p = Pic(72, 72)
    p.rrect(0, 0, 72, 72, 14, (255, 230, 140), ol=(230, 130, 40), ow=4)
    save(p, "UI/Slot_Selected")

    p = Pic(300, 24)
    p.rrect(0, 0, 300, 24, 12, (80, 56, 40), ol=None)
    p.rrect(3, 3, 297, 21, 9, (150, 120, 96), ol=None)
    save(p, "UI/ProgressBack")
    p = Pic(300, 24)
    p.rrect(0, 0, 300, 24, 12, (60, 150, 60), ol=None)
    p.rrect(3, 3, 297, 21, 9, (110, 210, 90), ol=None)
    lay = p.layer()
    lay.rrect(6, 5, 294, 11, 4, (255, 255, 255, 110), ol=None)
    p.over(lay)
    save(p, "UI/ProgressFill")

    p = Pic(300, 16)
    p.rrect(0, 0, 300, 16, 8, (80, 56, 40), ol=None)
    p.rrect(3, 3, 297, 13, 5, (200, 176, 146), ol=None)
    save(p, "UI/SliderTrack")
    p = Pic(300, 16)
    p.rrect(0, 0, 300, 16, 8, (60, 120, 190), ol=None)
    p.rrect(3, 3, 297, 13, 5, (110, 180, 240), ol=None)
    save(p, "UI/SliderFill")
    p = Pic(36, 36)
    p.circle(18, 18, 17, (250, 250, 250), ol=UI_EDGE, ow=3)
    p.circle(18, 18, 8, (250, 190, 70), ow=2)
    save(p, "UI/SliderGrip")

    W, H = 360, 140       # speech bubble, tail at the bottom left
    p = Pic(W, H)
    body = [(4, 4), (W - 4, 4), (W - 4, H - 30), (4, H - 30)]
    p.rrect(0, 0, W, H - 26, 26, OL, ol=None)
    p.poly([(44, H - 30), (84, H - 30), (34, H - 2)], OL, ol=None)
    p.line([(44, H - 30), (34, H - 2), (84, H - 30)], OL, 6)
    p.rrect(3.5, 3.5, W - 3.5, H - 29.5, 23, WHITE, ol=None)
    p.poly([(48, H - 33), (78, H - 33), (39, H - 8)], WHITE, ol=None)
    del body
    save(p, "UI/SpeechBubble")

    p = Pic(40, 40)
    p.circle(20, 20, 19, (240, 170, 30), ow=2.4)
    p.circle(20, 20, 14, (255, 214, 70), ol=(210, 140, 20), ow=1.5)
    p.poly(star_pts(20, 20.5, 8, 3.6), (255, 244, 180), ol=None)
    save(p, "UI/Coin")

    W, H = 600, 120
    p = Pic(W, H, ss=2)
    red, dred = (214, 60, 60), (150, 36, 40)
    p.poly([(2, 34), (90, 34), (90, 114), (2, 114), (30, 74)], dred, ow=3)
    p.poly([(W - 2, 34), (W - 90, 34), (W - 90, 114), (W - 2, 114), (W - 30, 74)], dred, ow=3)
    p.poly([(60, 88), (90, 112), (90, 88)], dark(dred, 0.35), ow=2)
    p.poly([(W - 60, 88), (W - 90, 112), (W - 90, 88)], dark(dred, 0.35), ow=2)
    # the middle band sags a little, like cloth hung from its ends
    xs = [60 + (W - 120) * i / 40.0 for i in range(41)]
    top_pts = [(x, 10 + 10 * (1 - ((x - W / 2.0) / (W / 2.0 - 60)) ** 2)) for x in xs]
    low = [(x, y + 78) for x, y in reversed(top_pts)]
    p.poly(top_pts + low, red, ow=3)
    lay = p.layer()
    lay.poly(top_pts + [(x, y + 22) for x, y in reversed(top_pts)], (255, 255, 255, 60), ol=None)
    lay.poly([(x, y + 66) for x, y in top_pts] + [(x, y + 78) for x, y in reversed(top_pts)], (0, 0, 0, 40), ol=None)
    p.over(lay, body_mask_of(p, lambda m: m.poly(top_pts + low, 255, ol=None)))
    p.line([(x, y + 8) for x, y in top_pts], (255, 220, 120), 2)
    p.line([(x, y + 70) for x, y in top_pts], (255, 220, 120), 2)
    save(p, "UI/WaveBanner")

    p = Pic(8, 8, ss=1)
    p.rect(0, 0, 8, 8, WHITE)
    save(p, "UI/White")


# ------------------------------------------------------------ buff icons

def buff_icon(color, symbol):
    p = Pic(64, 64)
    p.rrect(3, 3, 61, 61, 12, color, ow=2.8)
    lay = p.layer()
    lay.rrect(9, 9, 55, 30, 8, (255, 255, 255, 70), ol=None)
    p.over(lay)
    symbol(p, 32, 33, 17, light(color, 0.7))
    return p


def gen_buffs():
    # The example buffs: bleeding, poison, fragility.
    save(buff_icon((196, 40, 48), sym_drop), "Buff/Bleed")
    save(buff_icon((86, 150, 50), sym_spiral), "Buff/Poison")
    save(buff_icon((120, 110, 160), sym_shield), "Buff/Fragile")


# -------------------------------------------------------------------- main

def main():
    steps = [gen_birds, gen_pigs, gen_buildings, gen_props, gen_bullets, gen_effects, gen_scene, gen_desert,
             gen_borrak, gen_sundries, gen_score, gen_ui, gen_buffs]
    only = sys.argv[1:]
    for fn in steps:
        if only and fn.__name__[4:] not in only:
            continue
        fn()
    print("gen_art: wrote %d sprites under %s" % (len(written), SPRITES))


if __name__ == "__main__":
    main()

# A second, independent implementation of world generation in Python, for cross-checking the dumps of
# `skerry-console` (`world SEED`) and for re-deriving the hashes recorded in WorldTest.cpp:
#   python3 world_reference.py SEED > dump.txt
#   python3 world_reference.py --hash SEED ...   (FNV-1a 64 of each dump)
import math, struct, sys
M32 = 0xFFFFFFFF
def lehmer(s):
    s1 = (s - 517932011) & M32
    t = s1 * 0x4A39B70D
    m1 = (t ^ (t >> 32)) & M32
    t2 = m1 * 0x12FAD5C9
    return (t2 ^ (t2 >> 32)) & M32
def i32(v):
    v &= M32
    return v - (1 << 32) if v & 0x80000000 else v
def rem_trunc(a, b):  # C-style truncating remainder
    q = abs(a) // abs(b)
    if (a < 0) != (b < 0): q = -q
    return a - q * b
def next_int_range(out, mn, mx):
    w = i32(mx - mn)
    if w == 0: return 0
    return i32(rem_trunc(out, w) + mn)
def unit(out): return out / 4294967295.0
def hd(v):
    b = struct.unpack('<Q', struct.pack('<d', v))[0]
    if v == 0.0: b = 0
    if v != v: b = 0x7FF0000000000000
    return (b & M32) ^ (b >> 32)
def point(x, y, z):
    return hd(z) ^ (((hd(y) ^ (((hd(x) ^ 0x050C5D1F) * 16777619) & M32)) * 16777619) & M32)
class Gen:
    def __init__(self, seed): self.seed = seed
    def raw(self, x, y, index):
        s = (point(float(x), float(y), 0.5) * self.seed) & M32
        for _ in range(index + 1): s = lehmer(s)
        return s
    def gri(self, x, y, mn, mx, index): return next_int_range(self.raw(x, y, index), mn, mx)
    def grd(self, x, y, mn, mx, index): return (mx - mn) * unit(self.raw(x, y, index)) + mn
    def gri_raw(self, x, y, index): return self.raw(x, y, index) % 2147483647
PERM = [151,160,137,91,90,15,131,13,201,95,96,53,194,233,7,225,140,36,103,30,69,142,8,99,37,240,21,10,23,190,6,148,247,120,234,75,0,26,197,62,94,252,219,203,117,35,11,32,57,177,33,88,237,149,56,87,174,20,125,136,171,168,68,175,74,165,71,134,139,48,27,166,77,146,158,231,83,111,229,122,60,211,133,230,220,105,92,41,55,46,245,40,244,102,143,54,65,25,63,161,1,216,80,73,209,76,132,187,208,89,18,169,200,196,135,130,116,188,159,86,164,100,109,198,173,186,3,64,52,217,226,250,124,123,5,202,38,147,118,126,255,82,85,212,207,206,59,227,47,16,58,17,182,189,28,42,223,183,170,213,119,248,152,2,44,154,163,70,221,153,101,155,167,43,172,9,129,22,39,253,19,98,108,110,79,113,224,232,178,185,112,104,218,246,97,228,251,34,242,193,238,210,144,12,191,179,162,241,81,51,145,235,249,14,239,107,49,192,214,31,181,199,106,157,184,84,204,176,115,121,50,45,127,4,150,254,138,236,205,93,222,114,67,29,24,72,243,141,128,195,78,66,215,61,156,180]
VEC = [(1,1,0),(-1,1,0),(1,-1,0),(-1,-1,0),(1,0,1),(-1,0,1),(1,0,-1),(-1,0,-1),(0,1,1),(0,-1,1),(0,1,-1),(0,-1,-1)]
def clamp01(x): return 0.0 if x < 0 else (1.0 if x > 1 else x)
def smooth(x):
    if x < 0: return 0.0
    if x > 1: return 1.0
    return x * x * (3 - (x + x))
def lerp(a, b, t): return (b - a) * clamp01(t) + a
def perm_table(seed):
    p = PERM + PERM
    s = seed
    for i in range(256):
        s = lehmer(s)
        j = i + rem_trunc(s, 512 - i)
        p[i], p[j] = p[j], p[i]
    p[256:] = p[:256]
    return p
def perlin(p, x, y, z):
    ix, iy, iz = int(x), int(y), int(z)
    X, Y, Z = ix & 255, iy & 255, iz & 255
    fx, fy, fz = x - ix, y - iy, z - iz
    u, v, w = smooth(fx), smooth(fy), smooth(fz)
    def n(i, j, k):
        g = VEC[p[Z + k + p[Y + j + p[X + i]]] % 12]
        return (g[0] * (fx - i) + g[1] * (fy - j)) + g[2] * (fz - k)
    a = lerp(n(0,0,0), n(1,0,0), u); b = lerp(n(0,1,0), n(1,1,0), u)
    c = lerp(n(0,0,1), n(1,0,1), u); d = lerp(n(0,1,1), n(1,1,1), u)
    return lerp(lerp(a, b, v), lerp(c, d, v), w)
def shape(gen, x, y, maxr, desired):
    p = perm_table((point(float(x), float(y), 0.5) + gen.seed) & M32)
    R = int(maxr); n = 2 * R + 1
    g = [[0.0] * n for _ in range(n)]
    b = 0.0
    sc = maxr * 0.5
    for i in range(n):
        for j in range(n):
            v = perlin(p, j / sc, i / sc, 0.5)
            v = (v + 1.0) * 0.5
            e = ((R - i) ** 2 + (R - j) ** 2) / (maxr * maxr)
            f = clamp01(1 - e * e)
            v = f * v
            b = max(b, v)
            g[i][j] = v
    if b > 0:
        k = 1.0 / b
        for row in g:
            for j in range(n): row[j] = k * row[j]
    N = n * n
    L = 0.0
    d = desired if desired < N - 1 else N - 2
    vals = sorted(v for row in g for v in row)
    T = vals[N - 1 - d]
    for row in g:
        for j in range(n):
            v = row[j]
            if v <= T:
                v = (L - T) + v
                if v < 0: v = 0.0
            else:
                v = (1 - L) * clamp01((v - T) / (1 - T)) + L
            row[j] = v
    return g
def land_masses(g):
    n = len(g); seen = set(); count = 0
    for y in range(n):
        for x in range(n):
            if g[y][x] > 0 and (x, y) not in seen:
                count += 1; stack = [(x, y)]; seen.add((x, y))
                while stack:
                    cx, cy = stack.pop()
                    for ax in range(cx - 1, cx + 2):
                        for ay in range(cy - 1, cy + 2):
                            if 0 <= ax < n and 0 <= ay < n and g[ay][ax] > 0 and (ax, ay) not in seen:
                                seen.add((ax, ay)); stack.append((ax, ay))
    return count
def ceil_i(v): return int(math.ceil(v))
def floor_i(v): return int(math.floor(v))
def away(v): return ceil_i(v) if v > 0 else floor_i(v)
TWO_PI = 6.283185307179586
def world(seed):
    gen = Gen(seed)
    tiles = {}   # pos -> [type, feature]
    order = []
    explored = set()
    islands = []
    FEAT = {}
    def setT(p, t):
        if -25 <= p[0] <= 25 and -25 <= p[1] <= 25:
            if p not in tiles: order.append(p)
            tiles[p] = [t, None]
    def free(p): return p not in tiles
    def put(p, f):
        if p in tiles: tiles[p][1] = f
    def make_island(pos, data, start):
        radius, tile, stone, grass, dirt, forest, mountain, oil, maxlm = data
        R = int(radius)
        shaper = gen
        tried = {shaper.seed}
        while True:
            g = shape(shaper, pos[0] - R, pos[1] - R, radius, tile)
            n = len(g)
            valid = land_masses(g) <= maxlm
            s = (0, 0)
            if valid and start:
                cands = []
                for y in range(n):
                    for x in range(n):
                        if g[y][x] > 0:
                            ok = all(g[ay][ax] > 0 for ax in range(max(0, x - 2), min(n - 1, x + 2) + 1) for ay in range(max(0, y - 2), min(n - 1, y + 2) + 1))
                            if ok: cands.append((x, y))
                if not cands: valid = False
                else:
                    ci = 0 if len(cands) == 1 else gen.gri(2, 1, 0, len(cands) - 1, 0)
                    c = cands[ci]; s = (pos[0] + c[0] - R, pos[1] + c[1] - R)
            if valid: break
            nxt = shaper.gri_raw(1, 1, 0)
            while nxt in tried: nxt += 1
            tried.add(nxt)
            shaper = Gen(nxt)
        def h(p): return g[p[1] + R - pos[1]][p[0] + R - pos[0]]
        land = [(x, y) for y in range(n) for x in range(n) if g[y][x] > 0]
        land.sort(key=lambda c: g[c[1]][c[0]])  # stable ascending
        land.reverse()
        sortedc = [(pos[0] + c[0] - R, pos[1] + c[1] - R) for c in land]
        stones, grasses, dirts, sands = [], [], [], []
        area = []
        if start:
            area = [(s[0] + dx, s[1] + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
            area.sort(key=h); area.reverse()
        P = pos
        placed = 0; a = 0
        for c in sortedc:
            if placed >= stone: break
            if not free(c): continue
            if not start:
                setT(c, 'stone'); stones.append(c); placed += 1; continue
            if a == 2 and c in area: continue
            if a <= 1 and stone - placed == 2 - a:
                for q in area:
                    if placed >= stone: break
                    if q == s or not free(q): continue
                    setT(q, 'stone'); stones.append(q); placed += 1; a += 1
                continue
            if c == s: continue
            setT(c, 'stone'); stones.append(c); placed += 1
            if c in area: a += 1
        placed = b = 0
        if start and free(s):
            setT(s, 'grass'); grasses.append(s); placed = b = 1
        for c in sortedc:
            if placed >= grass: break
            if not free(c): continue
            if not start:
                setT(c, 'grass'); grasses.append(c); placed += 1; continue
            if b <= 4 and grass - placed == 5 - b:
                for q in area:
                    if placed >= grass: break
                    if not free(q): continue
                    setT(q, 'grass'); grasses.append(q); placed += 1; b += 1
                continue
            setT(c, 'grass'); grasses.append(c); placed += 1
            if c in area: b += 1
        placed = 0
        for c in sortedc:
            if placed >= dirt: break
            if not free(c): continue
            setT(c, 'dirt'); dirts.append(c); placed += 1
        for c in sortedc:
            if free(c): setT(c, 'sand'); sands.append(c)
        C = grasses + dirts
        if s in C: C.remove(s)
        U = []; i = 0
        if 1 <= forest < len(C):
            remaining = forest; attempts = 0; f = 0; done = False
            while remaining > 0 and not done:
                attempts += 1
                if attempts > 10000: break
                forced = start and f < 2 and remaining == 2 - f
                while True:
                    if forced:
                        m = gen.gri(P[0], P[1], 0, len(area) - 1, i); q = area[m]
                        bad = q == s or q not in C or (q in tiles and tiles[q][1] is not None)
                    else:
                        m = gen.gri(P[0], P[1], 0, len(C) - 1, i); q = C[m]
                        bad = m in U or (f == 2 and q in area)
                    if bad:
                        attempts += 1; i += 1
                        if attempts > 10000: done = True; break
                        continue
                    put(q, 'forest'); U.append(m)
                    if forced or q in area: f += 1
                    break
                if done: break
                remaining -= 1; i += 1
        if 1 <= mountain < len(stones):
            used = []
            for _ in range(mountain):
                while True:
                    hh = gen.gri(P[0], P[1], 0, len(stones) - 1, i); i += 1
                    if hh not in used: break
                put(stones[hh], 'mountain'); used.append(hh)
        O = grasses + dirts + sands
        for q in area:
            if q in O: O.remove(q)
        for hh in U:
            if 0 <= hh < len(C) and C[hh] in O: O.remove(C[hh])
        if 1 <= oil < len(O):
            used = []
            for _ in range(oil):
                while True:
                    hh = gen.gri(P[0], P[1], 0, len(O) - 1, i); i += 1
                    if hh not in used: break
                put(O[hh], 'deposit'); used.append(hh)
        islands.append((pos, data))
        return s
    s = make_island((0, 0), (5.5, 45, 10, 16, 4, 6, 4, 0, 1), True)
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1): explored.add((s[0] + dx, s[1] + dy))
    def recipe(k, r, ml, omin, of, omax):
        tile = gen.gri(k, k, floor_i(r * 3.5), ceil_i(r * r * 1.5), 1)
        frac = gen.grd(k, k, 0.55, 0.7, 2)
        land = ceil_i(frac * tile)
        stone = gen.gri(k, k, 1, ceil_i(land * 0.4), 2)
        rem = land - stone
        grass = gen.gri(k, k, max(0, min(floor_i(rem * 0.4), 12)), 12 if rem > 12 else rem - 1, 3) if rem >= 1 else 0
        forest = gen.gri(k, k, floor_i(rem * 0.2), ceil_i(rem * 0.5), 5)
        mountain = gen.gri(k, k, floor_i(stone * ml), ceil_i(stone * 0.6), 6)
        c = min(max(ceil_i((tile - stone) * of), 0), omax)
        oil = gen.gri(k, k, omin, c, 7)
        return (r, tile, stone, grass, rem - grass, forest, min(stone, mountain), oil, 10)
    a0 = gen.grd(-1, -1, 0, TWO_PI, 0)
    for k in range(7):
        r = gen.grd(3, 3, 3, 6, k)
        th = a0 + (k * TWO_PI) / 7
        d = r + 5.5
        make_island((away(math.cos(th) * d), away(math.sin(th) * d)), recipe(k, r, 0.2, 0, 0.1, 2), False)
    for count, ai in ((12, 1), (15, 2)):
        a = gen.grd(-1, -1, 0, TWO_PI, ai)
        for k in range(count):
            r = gen.grd(3, 3, 3, 5.5, k + 7)
            th = a + (k * TWO_PI) / count
            step = 4
            while True:
                t = r + 5.5 + step
                cand = (away(math.cos(th) * t), away(math.sin(th) * t)); step += 1
                def f32(v): return struct.unpack('<f', struct.pack('<f', v))[0]
                coll = any(r + I[1][0] > f32(math.sqrt(f32(float((cand[0] - I[0][0]) ** 2 + (cand[1] - I[0][1]) ** 2)))) for I in islands)
                if not coll: break
            make_island(cand, recipe(k, r, 0.3, 1, 0.3, 6), False)
    j = 0
    for x in range(-25, 26):
        for y in range(-25, 26):
            p = (x, y)
            if p in tiles: continue
            setT(p, 'ocean')
            openw = all(not ((x + dx, y + dy) in tiles and tiles[(x + dx, y + dy)][0] != 'ocean') for dx in (-1, 0, 1) for dy in (-1, 0, 1) if (dx, dy) != (0, 0))
            if openw:
                dr = gen.gri(10, 2, 0, 1000, j); j += 1
                if dr <= 30: tiles[p][1] = 'ocean deposit'
    out = ['seed %d' % seed, 'start %d %d' % s]
    for idx, (pos, d) in enumerate(islands):
        out.append('island %d %d %d %s %d %d %d %d %d %d %d %d' % ((idx, pos[0], pos[1], repr17(d[0])) + d[1:]))
    for p in sorted(tiles):
        t, f = tiles[p]
        out.append('tile %d %d %s %s %d' % (p[0], p[1], t, f.replace(' ', '_') if f else '-', 1 if p in explored else 0))
    return '\n'.join(out) + '\n'
def repr17(v):
    s = '%.17g' % v
    return s
def fnv1a64(data):
    h = 0xcbf29ce484222325
    for c in data: h = ((h ^ c) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return h
if __name__ == '__main__':
    if sys.argv[1] == '--hash':
        for seed in sys.argv[2:]: print(seed, '0x%016x' % fnv1a64(world(int(seed)).encode()))
    else:
        sys.stdout.write(world(int(sys.argv[1])))

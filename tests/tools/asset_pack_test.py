#!/usr/bin/python3
"""The placeholder asset pack: a second pack is the same bytes, the pictures
are the sizes the listing gives, the scan's rules pick up new screens on a
small source tree, the walk notices missing files, and the walk's findings
complete a pack."""

import filecmp
import importlib.machinery
import importlib.util
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "tools", "make-assets")
PACK = os.environ.get("LK_PACK", "")
WALK = os.environ.get("LK_ASSET_WALK", "")
TMP = os.environ.get("LK_TEST_TMP", tempfile.gettempdir())


def load_tool():
    loader = importlib.machinery.SourceFileLoader("make_assets", TOOL)
    spec = importlib.util.spec_from_loader("make_assets", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


make_assets = load_tool()


def image_size(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\x89PNG\r\n\x1a\n"):
        return struct.unpack(">II", data[16:24])
    i = 2  # JPEG: the first start-of-frame marker
    while i < len(data):
        marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", data[i + 5:i + 9])
            return w, h
        i += 2 + length
    raise ValueError("no size in " + path)


def ogg_seconds(path):
    with open(path, "rb") as f:
        data = f.read()
    last = data.rfind(b"OggS")
    granule = struct.unpack("<q", data[last + 6:last + 14])[0]
    rate = struct.unpack("<I", data[40:44])[0]  # the Vorbis identification header
    return granule / float(rate)


def listing(pack):
    entries = {}
    with open(os.path.join(pack, "PACK.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            path, detail = line.rstrip("\n").split("\t")[:2]
            entries[path] = detail
    return entries


def files_below(folder):
    out = []
    for d, _, names in os.walk(folder):
        out += [os.path.relpath(os.path.join(d, n), folder) for n in names]
    return sorted(out)


@unittest.skipUnless(PACK and os.path.isdir(PACK), "no pack made (LK_PACK)")
class PackTest(unittest.TestCase):
    def test_a_second_pack_is_the_same_bytes(self):
        second = os.path.join(TMP, "assets-pack-again")
        subprocess.run([TOOL, "--out", second], check=True, stdout=subprocess.DEVNULL)
        first_files, second_files = files_below(PACK), files_below(second)
        self.assertEqual(first_files, second_files)
        _, mismatch, errors = filecmp.cmpfiles(PACK, second, first_files, shallow=False)
        self.assertEqual((mismatch, errors), ([], []))
        shutil.rmtree(second)

    def test_files_are_what_the_listing_says(self):
        entries = listing(PACK)
        self.assertEqual(sorted(entries), sorted(f for f in files_below(PACK) if f != "PACK.txt"))
        for path, detail in entries.items():
            full = os.path.join(PACK, path)
            if detail.startswith("picture"):
                w, h = (int(x) for x in detail.split()[1].split("x"))
                self.assertEqual(image_size(full), (w, h), path)
                if path.lower().endswith((".jpg", ".jpeg")):
                    self.assertEqual((w, h), (1024, 768), path)
            elif path.endswith(".ogg"):
                seconds = ogg_seconds(full)
                low = 0.3 if detail.startswith("speech") else 0.2
                self.assertTrue(low <= seconds <= 12.0, "%s lasts %.2f s" % (path, seconds))

    def test_the_ending_strips_hold_their_two_frames_side_by_side(self):
        entries = listing(PACK)
        self.assertTrue(entries["gfx/TamatNilo.png"].startswith("picture 392x233 sheet"))
        self.assertTrue(entries["gfx/TamatNenek.png"].startswith("picture 606x345 sheet"))
        self.assertIn("font script", entries["fonts/FREESCPT.ttf"])

    @unittest.skipUnless(WALK, "no walk (LK_ASSET_WALK)")
    def test_the_walk_names_what_is_taken_away(self):
        broken = os.path.join(TMP, "assets-pack-broken")
        shutil.rmtree(broken, ignore_errors=True)
        shutil.copytree(PACK, broken)
        gone = ["gfx/SceneResult/Result4LuarBiasa.png", "sfx/kartu_wrong.ogg", "fonts/FREESCPT.ttf",
                "gfx/SceneRead3/Gunting.png"]
        for path in gone:
            os.remove(os.path.join(broken, path))
        result = subprocess.run([WALK, "--assets", broken, "--writable", TMP, "--jobs", "4",
                                 "--screen", "SceneResult", "--screen", "SceneBermain2", "--screen", "SceneTamat",
                                 "--screen", "SceneRead3"],
                                stdout=subprocess.PIPE, universal_newlines=True)
        self.assertEqual(result.returncode, 1, result.stdout)
        missing = {line.split()[1] for line in result.stdout.splitlines() if line.startswith("MISSING ")}
        self.assertTrue(set(gone) <= missing, result.stdout)
        self.assertIn("LOG HILANG gfx/SceneRead3/Gunting.png", result.stdout)
        shutil.rmtree(broken)


class ScanTest(unittest.TestCase):
    """The rules on a tree of the tool's own: new files need no list."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="scan-", dir=TMP)
        self.write("story/SceneRead9.cpp", r'''
            const StoryFrame::Layout kLayout{9, "sfx/Shared/BS09"};
            const char* const kKiteSheet = "SceneRead9/Kite.png";
            const Rect kKiteA(0, 0, 40, 30);  // resting
            const Rect kKiteB(40, 0, 40, 30);
            const std::vector<StoryPicture<P>> kPictures = {
                {&P::BG, "SceneRead9/BGScene9.jpg", {512, 384}},
                {&P::Head, "SceneRead9/Head.png", {150, 200}, {0.5f, 0}},
                {&P::Kite, kKiteSheet, {700, 600}, {0.5f, 0.5f}, kKiteA},
                {&P::Edge, "SceneRead9/Edge.png", {299, 100}, {0, 0}},
            };
            const std::vector<const char*> kSentences = {
                "Satu kalimat pendek.",
                "Kalimat kedua, yang dibaca dalam dua bagian.",
            };
            const std::vector<StoryHotspot<P>> kHotspots = {
                {{100, 100, 200, 300}, &P::playAnimA, 0},
                {{0, 0, 0, 0}, &P::playAnimB, 0},
            };
            void SceneRead9::sVoice() {
                frame.narrate({{1.0f, [this] { sVoice1(); }},
                               {4.0f, [this] { sVoice2(); }},
                               {1.0f, [this] { sVoice2_add(); }},
                               {3.0f, [this] { cekOtomatis(); }}});
            }
            void SceneRead9::sVoice1() { frame.voiceStep(1); }
            void SceneRead9::sVoice2() { frame.voiceStep(2); }
            void SceneRead9::sVoice2_add() { frame.secondClipStep(2); }
            void SceneRead9::sA() { frame.sound("sfx/Shared/09A"); }
        ''')
        self.write("shell/SceneNew.cpp", r'''
            constexpr int kCount = 3;
            const char* const kIcon = "internal/New/Icon.png";  // loaded directly
            struct Strip { const char* path; Rect one; Rect two; std::vector<int> order; };
            const Strip kWave{"gfx/NewWave.png", {0, 0, 50, 60}, {50, 0, 50, 60}, {1, 2, 1}};
            void SceneNew::build() {
                for (int i = 0; i < kCount; ++i) {
                    char file[32];
                    std::snprintf(file, sizeof file, "NewThing%d.png", i + 1);
                }
                std::snprintf(name, sizeof name, "sfx/yay%d", GlobalVar::getRandom(2, 3));
                TavioAudio::playBackgroundMusic("sfx/newtune", true);
                // "Commented.png" is no asset
                label("fonts/HandScript.ttf");
                label("fonts/Plain.ttf");
            }
        ''')
        self.write("games/SceneOther.cpp", r'''
            void SceneOther::play(int n) { std::snprintf(note, sizeof note, "sfx/unknown%d", n); }
        ''')
        self.pack = make_assets.scan(self.root)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))

    def size(self, path):
        return self.pack.pictures[path]["size"]

    def test_pictures_and_their_sizes(self):
        self.assertEqual(self.size("gfx/SceneRead9/BGScene9.jpg"), (1024, 768))
        self.assertEqual(self.size("gfx/SceneRead9/Kite.png"), (80, 30))      # both frames
        self.assertEqual(self.size("gfx/NewWave.png"), (100, 60))             # the strip's rectangles
        self.assertEqual(self.size("gfx/SceneRead9/Head.png"), (100, 200))    # bottom-centred in its hotspot
        self.assertEqual(self.size("gfx/SceneRead9/Edge.png"), (120, 100))    # no room in the hotspot
        self.assertEqual(self.size("internal/New/Icon.png"), (120, 100))
        self.assertEqual(sorted(p for p in self.pack.pictures if "NewThing" in p),
                         ["gfx/NewThing1.png", "gfx/NewThing2.png", "gfx/NewThing3.png"])
        self.assertNotIn("gfx/Commented.png", self.pack.pictures)

    def test_sounds_fonts_and_narration(self):
        kinds = {p: e["kind"] for p, e in self.pack.sounds.items()}
        self.assertEqual(kinds["sfx/Shared/BS09.ogg"], "music")
        self.assertEqual(kinds["sfx/newtune.ogg"], "music")
        self.assertEqual(kinds["sfx/Shared/09A.ogg"], "effect")
        self.assertEqual(sorted(p for p in kinds if "yay" in p), ["sfx/yay2.ogg", "sfx/yay3.ogg"])
        self.assertFalse(any("unknown" in p for p in kinds))
        self.assertTrue(any("sfx/unknown%d" in n for n in self.pack.notes))
        clips = {p: (e["text"], e["slot"]) for p, e in self.pack.sounds.items() if e["kind"] == "speech"}
        self.assertEqual(sorted(clips), ["sfx/vid09a.ogg", "sfx/vid09b.ogg", "sfx/vid09badd.ogg"])
        self.assertEqual(clips["sfx/vid09a.ogg"], ("Satu kalimat pendek.", 4.0))
        first, second = clips["sfx/vid09b.ogg"][0], clips["sfx/vid09badd.ogg"][0]
        self.assertEqual(first + " " + second, "Kalimat kedua, yang dibaca dalam dua bagian.")
        self.assertEqual(self.pack.fonts, {"fonts/HandScript.ttf": "script", "fonts/Plain.ttf": "regular"})

    def test_what_the_walk_finds_completes_the_pack(self):
        added = make_assets.add_from_walk(self.pack, [
            "gfx/Later.png", "sfx/voices_id/later.ogg", "sfx/later.ogg", "sfx/Shared/09A.ogg", "fonts/Late.ttf",
            "data/whatever.json"])
        self.assertEqual(added, ["gfx/Later.png", "sfx/later.ogg", "fonts/Late.ttf"])
        self.assertEqual(self.size("gfx/Later.png"), (120, 100))


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)

#!/usr/bin/python3
"""The learning packages that make scorm writes, and one of a trainer's own exercises: each a
zip with imsmanifest.xml at its root that holds what SCORM 1.2 asks of a package (read with
Python's XML parser): the metadata of ADL SCORM 1.2, a default organization whose item refers
to a resource, the resource a SCO whose page and files the zip holds, identifiers that are
unique XML ids; the page carries each exercise in its data block. The same exercises give the
same bytes; a bad exercise file is refused, naming the file and its line.

    manifest_test.py BUILD_DIR        (ctest -R Scorm.Manifests; needs make web)

Run by Debian's Python; zipfile, xml.etree and unittest are in its standard library.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
import xml.etree.ElementTree as ElementTree

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
EXERCISES = os.path.join(ROOT, "resources", "exercises")
PACKAGER = os.path.join(ROOT, "scripts", "scorm-package.sh")

IMSCP = "http://www.imsproject.org/xsd/imscp_rootv1p1p2"
ADLCP = "http://www.adlnet.org/xsd/adlcp_rootv1p2"
NAMES = {"cp": IMSCP, "adlcp": ADLCP}
SCORM_TYPE = "{%s}scormtype" % ADLCP
# An XML id (NCName), as the manifest's schema types its identifiers.
XML_ID = re.compile(r"^[A-Za-z_][\w.-]*$")
COURSE_BLOCK = re.compile(
    r'<script type="text/plain" class="talmun-course-exercise" data-id="([^"]*)">'
)

TRAINERS_EXERCISE = """# A trainer's own: switch point 1 at 12.00.
title.de: Schaltpunkt bei 12
title.en: Switch point at 12
task.de: Stellen Sie den Schaltpunkt 1 (ON) auf 12.00.
task.en: Set switch point 1 (ON) to 12.00.
goal: setpoint1 == 1200
"""


def builtins():
    return sorted(name[:-4] for name in os.listdir(EXERCISES) if name.endswith(".txt"))


def german_title(path):
    with open(path, encoding="utf-8") as exercise:
        for line in exercise:
            if line.startswith("title.de:"):
                return line.split(":", 1)[1].strip()
    raise AssertionError("%s has no title.de" % path)


def package(out, *exercises):
    return subprocess.run(
        [PACKAGER, "--build", BUILD, "-o", out, *exercises],
        capture_output=True,
        text=True,
        check=False,
    )


class Packages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="talmun-manifests-")
        cls.zips = os.path.join(cls.folder, "zips")
        subprocess.run(
            [os.path.join(ROOT, "scripts", "scorm-builtins.sh"), BUILD, cls.zips],
            check=True,
            stdout=subprocess.DEVNULL,
        )
        cls.trainers = os.path.join(cls.folder, "switch-point-12.txt")
        with open(cls.trainers, "w", encoding="utf-8") as exercise:
            exercise.write(TRAINERS_EXERCISE)
        made = package(os.path.join(cls.zips, "trainers.zip"), cls.trainers)
        if made.returncode != 0:
            raise AssertionError(made.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def expected(self):
        """Each package by its file name, with the ids and the titles of its exercises."""
        paths = {name: os.path.join(EXERCISES, name + ".txt") for name in builtins()}
        packages = {
            "talmun-%s.zip" % name: [(name, german_title(path))] for name, path in paths.items()
        }
        packages["talmun-all-exercises.zip"] = [
            (name, german_title(path)) for name, path in paths.items()
        ]
        packages["trainers.zip"] = [("switch-point-12", "Schaltpunkt bei 12")]
        return packages

    def test_each_package_is_one_sco_as_scorm_1_2_asks(self):
        expected = self.expected()
        self.assertEqual(sorted(os.listdir(self.zips)), sorted(expected))
        for name, exercises in expected.items():
            with self.subTest(package=name):
                self.check(os.path.join(self.zips, name), exercises)

    def check(self, path, exercises):
        with zipfile.ZipFile(path) as archive:
            self.assertIsNone(archive.testzip())
            files = set(archive.namelist())
            self.assertIn("imsmanifest.xml", files)
            manifest = ElementTree.fromstring(archive.read("imsmanifest.xml"))

            self.assertEqual(manifest.tag, "{%s}manifest" % IMSCP)
            identifiers = [element.get("identifier") for element in manifest.iter()]
            identifiers = [identifier for identifier in identifiers if identifier is not None]
            self.assertEqual(len(identifiers), len(set(identifiers)), "unique identifiers")
            for identifier in identifiers:
                self.assertRegex(identifier, XML_ID)

            self.assertEqual(manifest.findtext("cp:metadata/cp:schema", namespaces=NAMES), "ADL SCORM")
            self.assertEqual(
                manifest.findtext("cp:metadata/cp:schemaversion", namespaces=NAMES), "1.2"
            )

            organizations = manifest.find("cp:organizations", NAMES)
            self.assertIsNotNone(organizations)
            default = organizations.get("default")
            organization = organizations.find("cp:organization[@identifier='%s']" % default, NAMES)
            self.assertIsNotNone(organization, "the default organization")
            title = organization.findtext("cp:title", namespaces=NAMES)
            if len(exercises) == 1:
                self.assertIn(exercises[0][1], title)
            items = organization.findall("cp:item", NAMES)
            self.assertEqual(len(items), 1, "one item")
            self.assertTrue(items[0].findtext("cp:title", namespaces=NAMES))

            resources = {
                resource.get("identifier"): resource
                for resource in manifest.findall("cp:resources/cp:resource", NAMES)
            }
            resource = resources.get(items[0].get("identifierref"))
            self.assertIsNotNone(resource, "the item refers to a resource")
            self.assertEqual(resource.get(SCORM_TYPE), "sco")
            self.assertEqual(resource.get("type"), "webcontent")
            href = resource.get("href")
            self.assertIn(href, files)
            listed = {file.get("href") for file in resource.findall("cp:file", NAMES)}
            self.assertIn(href, listed)
            self.assertLessEqual(listed, files)

            page = archive.read(href).decode("utf-8")
            self.assertEqual(COURSE_BLOCK.findall(page), [id for id, _ in exercises])

    def test_the_same_exercises_give_the_same_bytes(self):
        again = os.path.join(self.folder, "again.zip")
        made = package(again, self.trainers)
        self.assertEqual(made.returncode, 0, made.stderr)
        with open(again, "rb") as first, open(os.path.join(self.zips, "trainers.zip"), "rb") as second:
            self.assertEqual(first.read(), second.read())

    def test_a_bad_exercise_is_refused_naming_its_file_and_line(self):
        bad = os.path.join(self.folder, "bad.txt")
        with open(bad, "w", encoding="utf-8") as exercise:
            exercise.write(TRAINERS_EXERCISE.replace("goal: setpoint1", "goal: nothing"))
        out = os.path.join(self.folder, "bad.zip")
        made = package(out, bad)
        self.assertEqual(made.returncode, 1)
        self.assertIn("%s: bad: exercise line 6: " % bad, made.stderr)
        self.assertFalse(os.path.exists(out))

        named = os.path.join(self.folder, "two words.txt")
        shutil.copy(self.trainers, named)
        made = package(out, named)
        self.assertEqual(made.returncode, 1)
        self.assertIn('the id "two words" holds a character other than', made.stderr)


if __name__ == "__main__":
    unittest.main()

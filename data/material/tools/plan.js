// Plans the sample archive from the material as the module loads it (the
// JSON of `brevanto material`), the picture recipes and the prompts.
//
// Writes, into OUT:
//   manifest.txt   one line per archive entry: folder path in the archive
//                  ("/" separators, UTF-8), a tab, the file that supplies it;
//   plan.mk        the cache files the archive needs, for Material.mk;
//   texts/KEY.txt  the text of each recording, recipes/KEY.txt the recipe of
//                  each picture; KEY is a hash of what the file is made from,
//                  so a changed text or recipe makes a new file and an
//                  unchanged one is never made again.
// Files are rewritten only when their content changes, so that make redoes
// nothing when nothing changed.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [materialJson, picturesTxt, promptsTxt, twemojiDir, out, voice] = process.argv.slice(2);
if (!voice) {
    console.error('usage: plan.js MATERIAL.json PICTURES.txt PROMPTS.txt TWEMOJI_DIR OUT VOICE_SETTINGS');
    process.exit(2);
}

// Sections whose words are inflected forms: their recordings live in the
// declension folder, where the screen looks first.
const H = 43, K = 27;
const firstDeclension = K + H - 34, endDeclension = K + H - 18;

const problems = [];
const entries = new Map();  // lower-cased archive path -> [archive path, source]
function Entry(archivePath, source) {
    const key = archivePath.toLowerCase();
    if (!entries.has(key)) entries.set(key, [archivePath, source]);
}

function Key(recipe) {
    return crypto.createHash('sha1').update(recipe).digest('hex').slice(0, 20);
}

function WriteIfChanged(file, content) {
    try {
        if (fs.readFileSync(file, 'utf8') === content) return;
    } catch (e) { /* not there yet */ }
    fs.mkdirSync(path.dirname(file), {recursive: true});
    fs.writeFileSync(file + '.tmp', content);
    fs.renameSync(file + '.tmp', file);
}

const recordings = new Map();  // key -> text
function Recording(archivePath, text) {
    const spoken = text.replace(/\s+/g, ' ').trim();
    if (!spoken) {
        problems.push(`${archivePath}: nothing to speak`);
        return;
    }
    const key = Key(`${voice}|${spoken}`);
    recordings.set(key, spoken);
    Entry(archivePath, `cache/wav/${key}.wav`);
}

const pictures = new Map();  // key -> recipe line
function Picture(name, recipe) {
    const key = Key(recipe);
    pictures.set(key, recipe);
    Entry(`fot/${name}.jpg`, `cache/fot/${key}.jpg`);
}

function Lines(file) {
    return fs.readFileSync(file, 'utf8').split('\n').map(l => l.trim()).filter(l => l && !l.startsWith('#'));
}

// Picture recipes.
const twemojiVersion = JSON.parse(fs.readFileSync(path.join(twemojiDir, 'package.json'), 'utf8')).version;
const recipes = new Map();
for (const line of Lines(picturesTxt)) {
    const [name, how, extra] = line.split(/\s+/);
    if (!how || extra !== undefined) {
        problems.push(`${picturesTxt}: "${line}": expected NAME and CODE or #RRGGBB`);
        continue;
    }
    if (/^#[0-9A-Fa-f]{6}$/.test(how)) {
        recipes.set(name, `colour ${how}`);
    } else if (fs.existsSync(path.join(twemojiDir, `${how}.svg`))) {
        recipes.set(name, `twemoji ${twemojiVersion} ${how}`);
    } else {
        problems.push(`${picturesTxt}: ${name}: no Twemoji graphic ${how}.svg`);
    }
}

// The material: a picture per picture name, a recording per description and per word.
const material = JSON.parse(fs.readFileSync(materialJson, 'utf8'));

// What the sample promises a therapist: all 54 sections, and enough nouns in
// each for a pass to mean something (the word levels 1-19 hold at least 10).
if (material.sections.length !== 2 * K)
    problems.push(`the definition file has ${material.sections.length} sections, not ${2 * K}`);
material.sections.forEach((section, s) => {
    const least = s < H - 24 ? 10 : 8;
    if (section.nouns.length < least)
        problems.push(`section ${s} holds ${section.nouns.length} nouns, fewer than ${least}`);
});
material.sections.forEach((section, s) => {
    for (const noun of section.nouns) {
        if (noun.picture) {
            const recipe = recipes.get(noun.picture);
            if (recipe) Picture(noun.picture, recipe);
            else problems.push(`picture "${noun.picture}" (of "${noun.word}") has no recipe in ${picturesTxt}`);
        }
        for (const d of noun.descriptions) {
            if (!d.sound.startsWith('w:\\')) continue;
            Recording('wav/' + d.sound.slice(3).replace(/\\/g, '/'), d.text);
        }
        const folder = s >= firstDeclension && s < endDeclension ? 'wav/_odmiana_rzeczownikow/' : 'wav/';
        Recording(`${folder}${noun.word}.wav`, noun.word);
    }
});

// Prompts of the screen.
for (const line of Lines(promptsTxt)) {
    const bar = line.indexOf('|');
    if (bar < 0) {
        problems.push(`${promptsTxt}: "${line}": expected NAME|TEXT`);
        continue;
    }
    Recording(line.slice(0, bar), line.slice(bar + 1));
}

if (problems.length) {
    for (const p of problems) console.error(`plan: ${p}`);
    process.exit(1);
}

for (const [key, text] of recordings) WriteIfChanged(path.join(out, 'texts', `${key}.txt`), text + '\n');
for (const [key, recipe] of pictures) WriteIfChanged(path.join(out, 'recipes', `${key}.txt`), recipe + '\n');

const sorted = [...entries.values()].sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
WriteIfChanged(path.join(out, 'manifest.txt'), sorted.map(([a, src]) => `${a}\t${src}\n`).join(''));
const cache = [...new Set(sorted.map(([, src]) => src))].sort();
WriteIfChanged(path.join(out, 'plan.mk'),
               '# Written by plan.js: the cache files that the archive is packed from.\nCACHE_FILES := \\\n' +
                   cache.map(f => `  $(OUT)/${f} \\\n`).join('') + '\n');

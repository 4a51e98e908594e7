// Writes the reference table of the FSRS-6 scheduler that
// tests/journal/fsrs_test.cpp checks the C++ scheduler against.
//
// ts-fsrs is the oracle here, at development time only: nothing from npm is
// shipped or needed to build. To regenerate the table:
//
//   cd "$(mktemp -d)" && npm install --no-save ts-fsrs@5.4.2
//   NODE_PATH=$PWD/node_modules node /path/to/tools/fsrs/table-fsrs.mjs \
//     > /path/to/tests/fixtures/fsrs-table.tsv
//
// Reviews are whole days apart (the drill counts calendar days), the
// scheduler without learning steps and without fuzz, as the drill runs it.

import { createRequire } from "node:module";
import process from "node:process";

const require = createRequire(process.env.NODE_PATH ? process.env.NODE_PATH + "/" : import.meta.url);
const { fsrs, createEmptyCard, FSRSVersion } = require("ts-fsrs");

// Each sequence: [retention, maximum interval, [[elapsed days, grade], ...]].
// The first step's elapsed days are 0 (a new card). Grades: 1 Again, 2 Hard,
// 3 Good, 4 Easy.
const A = 1, H = 2, G = 3, E = 4;
const sequences = [
  [0.9, 36500, [[0, G], [3, G], [8, G], [21, G], [55, G], [140, G]]],
  [0.9, 36500, [[0, A], [1, A], [1, A], [1, A], [1, A]]],
  [0.9, 36500, [[0, H], [2, H], [5, H], [9, H], [15, H]]],
  [0.9, 36500, [[0, E], [8, E], [30, E], [120, E]]],
  [0.9, 36500, [[0, G], [3, A], [1, G], [3, G], [7, G], [20, G]]],
  [0.9, 36500, [[0, A], [1, H], [2, G], [4, G], [10, E]]],
  [0.9, 36500, [[0, G], [0, G], [0, A], [0, G], [1, G]]],
  [0.9, 36500, [[0, G], [400, G], [10, A], [2, G]]],
  [0.9, 36500, [[0, H], [1, G], [1, G], [1, G], [1, G], [1, G]]],
  [0.9, 36500, [[0, G], [3, H], [4, H], [6, A], [1, H], [3, G]]],
  [0.9, 36500, [[0, E], [1, A], [1, A], [2, G], [5, E]]],
  [0.9, 36500, [[0, G], [30, A], [30, A], [30, G], [60, G]]],
  [0.9, 36500, [[0, A], [0, A], [0, H], [0, G], [0, E], [7, G]]],
  [0.8, 36500, [[0, G], [4, G], [12, G], [40, G], [100, H]]],
  [0.95, 36500, [[0, G], [2, G], [4, G], [9, A], [1, G], [2, G]]],
  [0.85, 36500, [[0, H], [2, E], [15, G], [50, A], [3, G]]],
  [0.9, 30, [[0, E], [8, E], [30, E], [30, E], [30, G]]],
  [0.9, 365, [[0, G], [3, G], [10, G], [40, G], [150, G], [365, G], [365, G]]],
  [0.97, 36500, [[0, G], [1, G], [2, G], [3, H], [5, G]]],
  [0.7, 36500, [[0, G], [10, G], [50, A], [5, H], [20, G]]],
  [0.9, 36500, [[0, G], [1000, A], [1, A], [1, G], [3000, G]]],
  [0.9, 36500, [[0, H], [3, A], [1, H], [2, H], [4, A], [1, G], [5, G], [12, E]]],
  [0.9, 36500, [[0, G], [2, G], [2, G], [2, G], [2, G], [2, G], [2, G], [2, G]]],
  [0.9, 7, [[0, G], [3, G], [7, G], [7, A], [1, G], [7, G]]],
];

const jour = 24 * 60 * 60 * 1000;
const lignes = [
  `# ts-fsrs ${FSRSVersion}, without learning steps or fuzz; default parameters`,
  "# sequence\tstep\tretention\tmaximum\telapsed\tgrade\tstability\tdifficulty\tinterval",
];
sequences.forEach(([retention, maximum, pas], n) => {
  const f = fsrs({
    request_retention: retention,
    maximum_interval: maximum,
    enable_fuzz: false,
    enable_short_term: false,
  });
  let moment = Date.UTC(2025, 0, 6, 12);
  let carte = createEmptyCard(new Date(moment));
  pas.forEach(([jours, note], i) => {
    moment += jours * jour;
    carte = f.next(carte, new Date(moment), note).card;
    lignes.push([n + 1, i + 1, retention, maximum, jours, note,
                 carte.stability, carte.difficulty, carte.scheduled_days].join("\t"));
  });
});
process.stdout.write(lignes.join("\n") + "\n");

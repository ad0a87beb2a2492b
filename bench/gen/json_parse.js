// The peer of the catalogue benchmark: node's JSON.parse of the three big panel answers.
// Usage: node json_parse.js MOVIES SERIES CHANNELS
// Reads the files first, then prints the milliseconds JSON.parse took for the three (only the
// parsing is timed) and the element counts.
'use strict';
const fs = require('fs');
const texts = process.argv.slice(2, 5).map((file) => fs.readFileSync(file, 'utf8'));
const start = process.hrtime.bigint();
const parsed = texts.map((text) => JSON.parse(text));
const ms = Number(process.hrtime.bigint() - start) / 1e6;
console.log(ms.toFixed(1), parsed.map((list) => list.length).join(' '));

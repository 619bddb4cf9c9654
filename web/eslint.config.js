// The pages' scripts and their tests, held by scripts/lint to ESLint's recommended rules: the
// page's components in the browser, the build's and the tests' scripts in node.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  { files: ['page/**/*.js'], languageOptions: { globals: globals.browser } },
  // The tests' functions run in the page too, where the program is window.program.
  { files: ['**/*.mjs'], languageOptions: { globals: { ...globals.node, ...globals.browser, program: 'readonly' } } },
];

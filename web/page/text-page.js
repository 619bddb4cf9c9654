// A console program's page: the page's life cycle around the text screen.
import { startPage } from './page.js';
import { Practice } from './practice.js';
import { TextScreen } from './text-screen.js';

startPage(TextScreen, { Practice });

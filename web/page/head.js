// The page's head script: the remembered scheme, text size and width, before the first paint.
import { applyRemembered } from './display.js';

applyRemembered();

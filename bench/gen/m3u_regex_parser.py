#!/usr/bin/env python3
"""The peer of the M3U benchmark: a plain regular-expression-per-line M3U parser.

It reads a playlist line by line, runs the attribute expressions on every #EXTINF line, takes the
next line with an address as the stream, classifies the entry by its address, files it under its
group and groups series episodes by show. Every record is one dictionary with the same fields the
player's records carry (defaults included), so both sides build the same catalogue. Usage:
    m3u_regex_parser.py FILE      (prints the record counts)
"""
import re
import sys

NAME = re.compile(r'tvg-name="([^"]*)"')
NAME_AFTER_GROUP = re.compile(r'group-title="[^"]*",(.+)')
LOGO = re.compile(r'tvg-logo="([^"]*)"')
GROUP = re.compile(r'group-title="([^"]*)"')
SEASON = re.compile(r'S[0-9]{2}')


def parse(path):
    movies, series, channels = [], [], []
    categories = {'movie': {}, 'series': {}, 'channel': {}}
    attributes = None
    index = -1
    with open(path, encoding='utf-8', newline='\n') as f:
        for line in f:
            line = line.rstrip('\n')
            if line.startswith('#EXTINF:'):
                attributes = line[8:]
                index += 1
                continue
            if attributes is None or not ('http:' in line or 'https:' in line):
                continue
            url = line
            m = NAME.search(attributes)
            name = m.group(1) if m else ''
            if not name:
                m = NAME_AFTER_GROUP.search(attributes)
                name = m.group(1) if m else ''
            m = LOGO.search(attributes)
            logo = m.group(1) if m else ''
            m = GROUP.search(attributes)
            group = (m.group(1) if m else '') or 'Uncategorized'
            attributes = None
            if '/movie' in url or 'vod' in url or '=movie' in url:
                categories['movie'].setdefault(group, {'id': group, 'title': group})
                movies.append({'id': str(index), 'category_id': group, 'title': name or 'Unknown',
                               'icon': logo, 'rating': '0.0', 'extension': '', 'added': '0', 'm3u_url': url,
                               'trailer': '', 'tmdb': '', 'liked': False, 'watched': False, 'progress': 0.0})
                continue
            category = group.split(',')[0].replace('"', '')
            if '/series/' in url:
                m = SEASON.search(name)
                if not m:
                    continue
                number = str(int(m.group(0)[1:]))
                title = name[:m.start()]
                series_id = title.replace(' ', '').replace('-', '')
                categories['series'].setdefault(category, {'id': category, 'title': category})
                episode = {'id': str(index), 'series_id': series_id, 'title': name, 'movie_image': logo,
                           'season': number, 'extension': 'mp4', 'duration': '0', 'overview': '', 'm3u_url': url,
                           'liked': False, 'watched': False, 'progress': 0.0}
                if not series or series[-1]['id'] != series_id:
                    series.append({'id': series_id, 'category_id': category, 'title': title or 'Unknown',
                                   'icon': '', 'rating': '0.0', 'extension': '', 'added': '0', 'm3u_url': '',
                                   'trailer': '', 'tmdb': '', 'liked': False, 'watched': False, 'progress': 0.0,
                                   'seasons': [], 'episods': []})
                current = series[-1]
                if not current['seasons'] or current['seasons'][-1]['season_number'] != number:
                    current['seasons'].append({'name': 'Season ' + number, 'cover': '', 'season_number': number})
                current['episods'].append(episode)
            else:
                categories['channel'].setdefault(category, {'id': category, 'title': category})
                channels.append({'stream_id': str(index), 'name': (name or 'Unknown').replace('=', ''),
                                 'stream_icon': logo, 'container_extension': 'ts', 'tv_archive': False,
                                 'category_id': category, 'm3u_url': url, 'programs': [], 'current_program': None,
                                 'liked': False, 'watched': False})
    return movies, series, channels, categories


if __name__ == '__main__':
    movies, series, channels, categories = parse(sys.argv[1])
    episodes = sum(len(s['episods']) for s in series)
    print(len(movies), len(series), episodes, len(channels),
          len(categories['movie']), len(categories['series']), len(categories['channel']))
